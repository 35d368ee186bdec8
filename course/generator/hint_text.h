#pragma once
// The hint line of a method: what the learner does, in Chinese, said from the
// frame's accepted actions with that method number ("单击菜单栏「文件」，再单击
// 第20项", "按 Ctrl+Q 键", "在命令行输入 exit 后按回车键或空格键"). The hint page
// shows the lines as HTML, so a line holds no markup of its own: the few
// markup characters a typed text may carry ("@800<60") are written as
// character references, which the page shows as the characters to type.

#include <optional>
#include <string>
#include <vector>

#include "question_layout.h"

namespace course {

// A hint line longer than this (GBK bytes) makes the panel too wide to lay
// beside the targets; longer descriptions of settings are summed up.
inline constexpr std::size_t kLongestHintBytes = 72;

// The line for the actions of one method (several actions may share a number).
std::string HintText(const std::vector<const questions::Accept*>& ways, const FramePlan& frame,
                     const QuestionPlan& plan);

// "Ctrl+Q", "F2", "回车"; with the Ctrl prefix when asked.
std::string KeyName(UINT vk);

// The text of a command in a menu resource, without its mnemonic mark
// ("打开(&O)" -> "打开(O)"); nothing when the resource does not hold it.
std::optional<std::string> PopupCommandText(UINT menu, UINT command);

// Text safe in the hint page: '<', '>' and '&' become character references.
std::string PlainText(const std::string& text);

}  // namespace course
