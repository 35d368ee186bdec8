#pragma once
// The skin folder pf_blue: the fixed pages the shell navigates to, their style
// sheets under css/ and the pictures under img/ (toolbar and list buttons in
// both the .jpg and the .png copy the pages pick between, the caption and
// lesson-player pictures, the splash img/prepare.bmp, the status icons with
// the hint tick img/img_r.png). Pages are GBK.
//
// Pages whose screens are not built yet are placeholders that say so; the
// pages the players and the examination need carry every element the shell
// binds (fields and buttons by id).

#include "course_data.h"
#include "program_folder.h"

namespace course {

inline constexpr char kSkinFolder[] = "pf_blue";

void WriteSkinFolder(const CourseData& course, ProgramFolder& folder);

}  // namespace course
