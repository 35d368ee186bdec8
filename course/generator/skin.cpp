#include "skin.h"

#include <string>
#include <vector>

#include "canvas.h"
#include "platform/files.h"
#include "platform/text.h"

namespace course {

namespace {

std::string SkinPath(std::string_view name) {
    return std::string(kSkinFolder) + "/" + std::string(name);
}

// Pages are written with CR LF line ends, as the shell's own pages are.
std::string CrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void WritePage(ProgramFolder& folder, std::string_view name, std::string_view title,
               std::string_view body, std::string_view sheet = "css/css.css",
               std::string_view bodyAttributes = "") {
    std::string page =
        "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=gb2312\">\n";
    page += "<title>" + std::string(title) + "</title>\n";
    page += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + std::string(sheet) + "\">\n";
    page += "</head>\n<body" + std::string(bodyAttributes) + ">\n";
    page += std::string(body);
    page += "\n</body>\n</html>\n";
    folder.WriteGbk(SkinPath(name), CrLf(page));
}

// An information page: a heading and paragraphs.
void WriteInfoPage(ProgramFolder& folder, std::string_view name, const std::string& heading,
                   const std::vector<std::string>& paragraphs) {
    std::string body = "<div class=\"info\">\n<h2>" + heading + "</h2>\n";
    for (const std::string& p : paragraphs) body += "<p>" + p + "</p>\n";
    body += "</div>";
    WritePage(folder, name, heading, body);
}

const char* const kPlaceholder = "本页内容将在后续版本中提供。";

// --- pages ---------------------------------------------------------------------

void WritePlayerPages(ProgramFolder& folder) {
    // The frames cover (0, 2)-(800, 602) of the practice pane; the controls
    // lie to their right.
    WritePage(folder, "exerplay.htm", "练习",
              R"(<div class="stage"></div>
<div class="panel">
<div class="caption">题目要求</div>
<div id="tmdesc" class="tmdesc"></div>
<div class="line">第 <input id="tmno" name="tmno" type="text" size="3" readonly> 题，共 <input id="tmtotal" name="tmtotal" type="text" size="3" readonly> 题</div>
<div class="line"><input type="button" id="ButtonPrev" value="上一题"> <input type="button" id="ButtonNext" value="下一题"></div>
<div class="line"><input type="button" id="ButtonRedo" value="重做本题"> <input type="button" id="ButtonBack" value="后退一步"></div>
<div class="line">跳到第 <input id="tmgoto" name="tmgoto" type="text" size="3"> 题 <input type="button" id="ButtonGoto" value="跳转"></div>
<div class="line"><input type="button" id="ButtonHelp" value="提示"> <input type="button" id="ButtonSlide" value="演示"></div>
<div class="line"><label><input type="checkbox" id="autonext" name="autonext">完成后自动进入下一题</label></div>
<div class="line"><label><input type="checkbox" id="autohelp" name="autohelp">自动显示操作提示</label></div>
<div class="line"><input type="button" id="ButtonStop" value="结束练习"></div>
</div>)",
              "css/css.css", " class=\"player\"");
    // The examination stage and the main window in play mode.
    WritePage(folder, "TestPlay.htm", "模拟考试", "<div class=\"stage\"></div>", "css/css.css",
              " class=\"player\"");
    WritePage(folder, "TestLogin.htm", "考生登录",
              R"(<div class="login">
<h2>考生登录</h2>
<table>
<tr><td>座位号：</td><td><input id="seat" name="seat" type="text" size="4"></td></tr>
<tr><td>身份证号：</td><td><input id="sfzid" name="sfzid" type="text" size="22"></td></tr>
</table>
<p class="note">座位号为两位数字；身份证号为18位或15位。</p>
<p><input type="button" id="Login" value="登录"> <input type="button" id="LoginCancel" value="取消"></p>
</div>)");
    WritePage(folder, "TestProgress.htm", "正在登录",
              "<div class=\"login\">\n<h2>正在登录考试系统，请稍候……</h2>\n<div "
              "class=\"progress\"><div></div></div>\n</div>");
    WritePage(folder, "czts.htm", "操作提示",
              R"(<div class="info">
<h2>操作提示</h2>
<p>请按题目要求在考试窗口中完成操作：使用菜单、工具栏、命令行或对话框，与实际软件的操作方法相同。</p>
<p>每完成一个正确的操作，画面会进入下一步；操作不正确时画面不会变化。</p>
<p>可以使用控制面板上的按钮切换题目、标识题目或重做本题。</p>
<p><input type="button" id="CZTSCancel" value="关闭"></p>
</div>)");
}

void WriteHelpPages(const CourseData& course, ProgramFolder& folder) {
    WriteInfoPage(folder, "help_1.htm", "软件说明",
                  {"本软件用于" + course.subject.name + "模块的学习与模拟考试训练。",
                   "软件提供视频讲解、分章练习、模拟考试、错题复习和学习分析等功能。",
                   "练习与考试中的每一道题都是对软件操作的模拟：请在画面上按题目要求完成操作。"});
    WriteInfoPage(folder, "help_2.htm", "考试简介",
                  {"模拟考试每套试卷共40道题，考试时间为50分钟，每题2.5分。",
                   "<a href=\"#\" class=\"btnKSJS\" id=\"1\">查看考试形式的详细介绍</a>"});
    WriteInfoPage(folder, "help_3.htm", "考试大纲",
                  {"考试内容按章节组织，每章包含若干知识点。",
                   "<a href=\"#\" class=\"btnKSDG\" id=\"1\">查看各章节的考试要求</a>"});
    WriteInfoPage(folder, "help_4.htm", "常见问题",
                  {"问：题目画面没有反应怎么办？答：请检查操作是否与题目要求一致，也可以点击“提示”"
                   "查看操作方法。",
                   "问：学习记录保存在哪里？答：学习记录保存在程序文件夹中的学习记录数据库里。"});
    WriteInfoPage(folder, "help_5.htm", "使用说明",
                  {"我要听讲：按章节观看视频讲解。", "我要练习：按章节练习题目，可使用提示和演示。",
                   "我要考试：选择一套试卷进行模拟考试。", "我要复习：练习尚未掌握的题目。",
                   "我要分析：查看学习用时、活动记录和学习进度。"});
    WriteInfoPage(folder, "help_6.htm", "用户协议", {"本软件仅供学习使用。"});
    WriteInfoPage(
        folder, "ksjs_1.htm", "考试形式",
        {"考试在模拟的软件界面上进行，考生按题目要求完成操作，系统自动判断操作是否正确。"});
    std::vector<std::string> outline;
    for (const Chapter& c : course.chapters)
        outline.push_back(plat::Format("第%d章 %s", c.id, c.name.c_str()));
    WriteInfoPage(folder, "ksdg_1.htm", "各章节考试要求", outline);

    WriteInfoPage(
        folder, "help_ana.htm", "学习分析",
        {"请在左侧选择一种分析：", "进度分析：各章节的听讲、练习和考试进度。",
         "用时统计：各章节听讲、练习和考试所用的时间。", "活动记录：每次使用软件的学习活动。"});
    WriteInfoPage(folder, "help_exer.htm", "练习说明",
                  {"在左侧选择章节，在列表中选择起始题目，点击“开始练习”。",
                   "列表可以按完成状态过滤，也可以按关键字查找题目。"});
    WriteInfoPage(folder, "help_review.htm", "复习说明",
                  {"列表中是尚未掌握的题目。选择起始题目后点击“开始练习”。"});
    WriteInfoPage(folder, "help_exam.htm", "考试说明",
                  {"选择一套试卷，点击“开始考试”。",
                   "勾选快速考试可以跳过考生登录；勾选允许提示可以在考试中查看操作提示。"});
    WriteInfoPage(folder, "help_video.htm", "听讲说明",
                  {"在左侧选择章节，在列表中选择起始小节，点击“开始听课”。"});
    WriteInfoPage(folder, "plan.htm", "学习计划", {kPlaceholder});
    WriteInfoPage(folder, "stat.htm", "统计", {kPlaceholder});
}

void WriteStyleSheets(ProgramFolder& folder) {
    folder.WriteGbk(SkinPath("css/css.css"), CrLf(R"(body { font-family: 宋体; font-size: 12pt; }
body.player { margin: 0; overflow: hidden; background: #0b4a8f; color: #ffffff; }
.stage { position: absolute; left: 0; top: 2px; width: 800px; height: 600px; background: #1e5aa8; }
.panel { position: absolute; left: 806px; top: 2px; width: 200px; font-size: 10pt; }
.panel .caption { font-weight: bold; margin: 6px 0; }
.panel .tmdesc { background: #ffffff; color: #000000; height: 150px; overflow: auto; padding: 4px; white-space: pre-wrap; }
.panel .line { margin: 8px 0; }
.panel input[type=text] { width: 36px; }
ul.chaptertype { list-style: none; margin: 8px; padding: 0; }
li.title1 { margin: 6px 0; font-size: 11pt; }
li.title1 a { color: #0b4a8f; text-decoration: none; }
li.title1 a:hover { text-decoration: underline; }
.info { margin: 16px; font-size: 11pt; line-height: 1.6; }
.info h2 { color: #0b4a8f; font-size: 14pt; }
.login { margin: 80px auto; width: 420px; padding: 20px; background: #ffffff; color: #000000; border: 1px solid #0b4a8f; }
.login .note { color: #666666; font-size: 10pt; }
.progress { height: 16px; border: 1px solid #0b4a8f; }
.progress div { height: 16px; width: 60%; background: #0b4a8f; }
)"));
    folder.WriteGbk(SkinPath("css/css_list.css"),
                    CrLf(R"(body { font-family: 宋体; font-size: 10pt; margin: 8px; }
table { border-collapse: collapse; }
.t1 { font-size: 10pt; padding: 4px; }
.t2 { font-size: 10pt; padding: 4px; }
th { background: #dde7f5; font-weight: normal; border: 1px solid #a8bcd9; height: 22px; }
.thl { background: #dde7f5; }
.spec { background: #f4f7fb; }
.row td { border-bottom: 1px solid #e1e7ef; height: 22px; }
tr.bgSelect { background: #ffe9a8; }
tr.bgOut { background: #ffffff; }
.ButtonReview { vertical-align: middle; }
.btnStart { vertical-align: middle; }
.btnHelp { vertical-align: middle; }
)"));
    folder.WriteGbk(SkinPath("css/css_stat.css"),
                    CrLf(R"(body { font-family: 宋体; font-size: 10pt; margin: 8px; }
table { border-collapse: collapse; }
td { padding: 2px 4px; }
th { background: #dde7f5; font-weight: normal; border: 1px solid #a8bcd9; height: 22px; }
.spec { background: #f4f7fb; text-align: center; }
.row td { border-bottom: 1px solid #e1e7ef; }
u { color: #0b4a8f; }
a { color: #0b4a8f; }
)"));
}

// --- pictures --------------------------------------------------------------------

// A button picture in its two looks and both file types the pages use.
void WriteButton(ProgramFolder& folder, const std::string& stem, int w, int h,
                 const std::string& label, COLORREF face = RGB(232, 240, 252)) {
    for (bool in : {true, false}) {
        for (bool png : {false, true}) {
            Canvas c(w, h, in ? RGB(255, 214, 102) : face);
            c.Frame(CRect(0, 0, w, h), kSkinBlue);
            c.Text(label, CRect(0, 0, w, h), kSkinBlue, 13, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   true);
            const std::string name =
                "img/" + stem + (in ? "_in" : "_out") + (png ? ".png" : ".jpg");
            folder.WriteBytes(SkinPath(name), png ? c.Png() : c.Jpeg());
        }
    }
}

void WriteBackground(ProgramFolder& folder, const std::string& name, int w, int h, COLORREF top,
                     COLORREF bottom, const std::string& caption = "") {
    Canvas c(w, h, bottom);
    // A vertical blend in bands: cheap, and smooth enough behind a page.
    const int bands = 32;
    for (int i = 0; i < bands; ++i) {
        const auto mix = [&](int a, int b) { return a + (b - a) * i / (bands - 1); };
        const COLORREF color =
            RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                mix(GetBValue(top), GetBValue(bottom)));
        c.Fill(CRect(0, h * i / bands, w, h * (i + 1) / bands), color);
    }
    if (!caption.empty()) {
        c.Text(caption, CRect(0, 0, w, h), kWhite, 20, DT_CENTER | DT_VCENTER | DT_SINGLELINE, true,
               "黑体");
    }
    const std::string path = SkinPath("img/" + name);
    folder.WriteBytes(path, plat::ExtensionOf(name) == ".png" ? c.Png() : c.Jpeg());
}

void WriteStatusIcons(ProgramFolder& folder) {
    // The hint panel's tick and the list pages' status icons: done, half
    // done, not done.
    {
        Canvas c(16, 16, kWhite);
        c.Line(3, 8, 7, 12, RGB(0, 150, 0), 2);
        c.Line(7, 12, 13, 3, RGB(0, 150, 0), 2);
        folder.WriteBytes(SkinPath("img/img_r.png"), c.Png());
    }
    {
        Canvas c(16, 16, kWhite);
        c.Line(3, 8, 7, 12, RGB(230, 140, 0), 2);
        c.Line(7, 12, 13, 3, RGB(230, 140, 0), 2);
        c.Fill(CRect(10, 10, 15, 15), RGB(230, 140, 0));
        folder.WriteBytes(SkinPath("img/img_hr.png"), c.Png());
    }
    {
        Canvas c(16, 16, kWhite);
        c.Line(3, 3, 13, 13, RGB(210, 0, 0), 2);
        c.Line(13, 3, 3, 13, RGB(210, 0, 0), 2);
        folder.WriteBytes(SkinPath("img/img_w.png"), c.Png());
    }
    // The report's fold markers: a boxed plus (open) and minus (close).
    for (bool open : {true, false}) {
        Canvas c(9, 9, kWhite);
        c.Frame(CRect(0, 0, 9, 9), kDarkShadow);
        c.Line(2, 4, 7, 4, kText);
        if (open) c.Line(4, 2, 4, 7, kText);
        folder.WriteBytes(SkinPath(open ? "img/open.gif" : "img/close.gif"), c.Gif());
    }
}

void WritePictures(const CourseData& course, ProgramFolder& folder) {
    // Home page toolbar and list-page buttons.
    const struct {
        const char* stem;
        int w, h;
        const char* label;
    } buttons[] = {
        {"btn_video", 100, 26, "我要听讲"},  {"btn_exer", 100, 26, "我要练习"},
        {"btn_test", 100, 26, "我要考试"},   {"btn_review", 100, 26, "我要复习"},
        {"btn_ana", 100, 26, "我要分析"},    {"btn_update", 100, 26, "我要升级"},
        {"btn_help", 100, 26, "我要帮助"},   {"btn_start", 88, 24, "开始"},
        {"btn_czsm", 88, 24, "使用说明"},    {"btn_search", 88, 22, "查找题目"},
        {"btn_random", 120, 34, "随机组卷"}, {"btn_doerror", 100, 26, "练习错题"},
        {"btn_exittest", 100, 26, "返回"},   {"btn_exit", 100, 26, "返回"},
    };
    for (const auto& b : buttons) WriteButton(folder, b.stem, b.w, b.h, b.label);

    WriteBackground(folder, "bg.jpg", 1017, 688, RGB(16, 84, 157), RGB(8, 40, 90),
                    course.subject.name);
    WriteBackground(folder, "bg_bottom.jpg", 300, 170, RGB(232, 240, 252), RGB(190, 210, 240));
    WriteBackground(folder, "main_left.png", 248, 562, RGB(250, 252, 255), RGB(214, 228, 247));
    WriteBackground(folder, "test_left.jpg", 248, 562, RGB(250, 252, 255), RGB(214, 228, 247),
                    "模拟考试");

    // The main window's caption band and its two caption buttons.
    WriteBackground(folder, "bk_title.jpg", 1017, 47, RGB(40, 120, 215), kSkinBlue,
                    "Tessaly " + course.subject.name);
    for (const char* stem : {"btn_min", "btn_quit"}) {
        for (bool in : {true, false}) {
            Canvas c(34, 25, in ? RGB(70, 150, 240) : kSkinBlue);
            c.Frame(CRect(0, 0, 34, 25), kWhite);
            if (std::string(stem) == "btn_min") {
                c.Line(11, 16, 23, 16, kWhite, 2);
            } else {
                c.Line(11, 7, 23, 18, kWhite, 2);
                c.Line(23, 7, 11, 18, kWhite, 2);
            }
            folder.WriteBytes(SkinPath(std::string("img/") + stem + (in ? "_in.jpg" : "_out.jpg")),
                              c.Jpeg());
        }
    }

    // The lesson player: the video takes the left 800 x 600, the controls lie
    // on the panel to its right.
    {
        Canvas c(1013, 602, RGB(0, 0, 0));
        c.Fill(CRect(800, 0, 1013, 602), kSkinDeep);
        c.Text("视频讲解", CRect(800, 8, 1013, 40), kWhite, 16,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, "黑体");
        folder.WriteBytes(SkinPath("img/bk_videoplay.jpg"), c.Jpeg());
    }
    const struct {
        const char* name;
        const char* label;
    } player[] = {{"prevsec", "上一节"}, {"nextsec", "下一节"}, {"turn", "跳转"},  {"play", "播放"},
                  {"pause", "暂停"},     {"stop", "停止"},      {"return", "返回"}};
    for (const auto& b : player) {
        for (bool in : {true, false}) {
            Canvas c(80, 30, in ? RGB(70, 150, 240) : RGB(30, 110, 200));
            c.Bevel(CRect(0, 0, 80, 30), !in);
            c.Text(b.label, CRect(0, 0, 80, 30), kWhite, 13, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   true);
            folder.WriteBytes(
                SkinPath(std::string("img/btn_") + b.name + (in ? "_in.jpg" : "_out.jpg")),
                c.Jpeg());
        }
    }

    // The splash: a bitmap file, read from disk as one.
    {
        Canvas c(400, 250, kSkinBlue);
        c.Fill(CRect(0, 180, 400, 250), kSkinDeep);
        c.Text(course.subject.name, CRect(0, 40, 400, 120), kWhite, 22,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, "黑体");
        c.Text("正在加载，请稍候……", CRect(0, 180, 400, 250), kWhite, 14,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        folder.WriteBytes(SkinPath("img/prepare.bmp"), c.Bmp());
    }
    WriteStatusIcons(folder);
}

}  // namespace

void WriteSkinFolder(const CourseData& course, ProgramFolder& folder) {
    WritePlayerPages(folder);
    WriteHelpPages(course, folder);
    WriteStyleSheets(folder);
    WritePictures(course, folder);
}

}  // namespace course
