// Writes seed packs for fuzz_pack: the shapes a real pack takes (pictures, a
// frame script, nested directories) and the trailer variants the reader knows.
//   fuzz_seeds <folder>

#include <cstdlib>
#include <fstream>
#include <string>

#include "pack_writer.h"
#include "platform/bitmap.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using testpack::Member;
    const std::string jpeg = testpack::SolidJpeg(16, 12, RGB(10, 200, 30), 50);
    testpack::Options zeros;
    zeros.marker = std::string("This is a file list .\0\0", 23);
    const std::pair<const char*, std::string> seeds[] = {
        {"empty", testpack::BuildPack({})},
        {"question",
         testpack::BuildPack(
             {Member::File("course.ini", "[Course]\nbackG_1=1001\\bg1.jpg\nTISHI_1_LC=1\n"),
              Member::File("bg1.jpg", jpeg), Member::File("BTN_OK_IN.JPG", jpeg)})},
        {"nested",
         testpack::BuildPack(
             {Member::Dir("frames", {Member::File("f1.jpg", jpeg),
                                     Member::Dir("more", {Member::File("a.ini", "x\n")})}),
              Member::File("top.jpg", jpeg)})},
        {"zeros", testpack::BuildPack({Member::File("x.txt", "abc")}, zeros)},
    };
    for (const auto& [name, bytes] : seeds) {
        std::ofstream(std::string(argv[1]) + "/" + name + ".dat", std::ios::binary) << bytes;
    }
    return 0;
}
