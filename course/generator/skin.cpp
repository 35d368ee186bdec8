/*
 * Generates the skin folder from literals in the code and a few course fields: HTML pages, style
 * sheets and drawn pictures. WriteSkinFolder runs four steps, and none of them reads what another
 * wrote. Page text goes through WritePage, which wraps it in a common head, turns its line ends
 * into CR LF and stores it as GBK; pictures are painted on a Canvas and encoded in the type their
 * file name announces. SkinPath puts every file under the one skin folder. File names, element ids
 * and class names are fixed strings, so a rename here has to be matched wherever they are used.
 */
#include "skin.h"

#include <string>
#include <vector>

#include "canvas.h"
#include "platform/files.h"
#include "platform/text.h"

namespace course {

namespace {

// The name may carry a subfolder: "css/css.css" becomes "pf_blue/css/css.css".
std::string SkinPath(std::string_view name) {
    return std::string(kSkinFolder) + "/" + std::string(name);
}

// Pages are written with CR LF line ends, as the shell's own pages are.
std::string CrLf(std::string_view text) {
    // A CR goes in before each LF whatever precedes it, so the text must come with bare LF ends; a
    // CR LF passed in would turn into CR CR LF.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Title, body and attributes are pasted in as they are, with no escaping. That is how paragraphs
// can carry their own <b> tags and links, and it means a plain "<" or "&" in a text has to be
// written as an entity. The attributes follow "<body" directly, so they must begin with a space,
// as in " class=\"player\"".
void WritePage(ProgramFolder& folder, std::string_view name, std::string_view title,
               std::string_view body, std::string_view sheet = "css/css.css",
               std::string_view bodyAttributes = "") {
    // The declared charset has to agree with the WriteGbk call at the end, or the browser would
    // show the Chinese text garbled; browsers read gb2312 as its superset GBK.
    std::string page =
        "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=gb2312\">\n";
    page += "<title>" + std::string(title) + "</title>\n";
    page += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + std::string(sheet) + "\">\n";
    page += "</head>\n<body" + std::string(bodyAttributes) + ">\n";
    page += std::string(body);
    page += "\n</body>\n</html>\n";
    // Line ends are converted once, here, over the finished page, so that callers can write their
    // bodies with plain LF.
    folder.WriteGbk(SkinPath(name), CrLf(page));
}

// An information page: a heading and paragraphs.
void WriteInfoPage(ProgramFolder& folder, std::string_view name, const std::string& heading,
                   const std::vector<std::string>& paragraphs) {
    // The heading is used twice, as the h2 here and as the page's title below. An empty list of
    // paragraphs still gives a whole page with the heading alone.
    std::string body = "<div class=\"info\">\n<h2>" + heading + "</h2>\n";
    for (const std::string& p : paragraphs) body += "<p>" + p + "</p>\n";
    body += "</div>";
    WritePage(folder, name, heading, body);
}

// The one paragraph of plan.htm and stat.htm.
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
    // The main window in play mode, behind the examination stage: the program
    // places the stage by the screen's size, so the page draws none of its own.
    WritePage(folder, "TestPlay.htm", "模拟考试", "", "css/css.css", " class=\"player\"");
    // The size attributes only set how wide the fields look; they do not limit what can be typed.
    // The format of both numbers is told to the learner in the note, and help_exam.htm repeats it,
    // so the two texts have to change together.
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
    // The bar does not move: its inner div has the fixed width of 60% that css.css gives it.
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

// Only two of these pages depend on the course: help_1.htm names the subject and ksdg_1.htm lists
// the chapters. The others are the same for every course.
void WriteHelpPages(const CourseData& course, ProgramFolder& folder) {
    WriteInfoPage(folder, "help_1.htm", "软件说明",
                  {"本软件用于" + course.subject.name + "模块的学习与模拟考试训练。",
                   "软件提供视频讲解、分章练习、模拟考试、错题复习和学习分析等功能。",
                   "练习与考试中的每一道题都是对软件操作的模拟：请在画面上按题目要求完成操作。"});
    // The figures belong together: 40 questions at 2.5 points make 100. help_exam.htm states the
    // same count, time and points. The link's "#" leads nowhere by itself, so opening the details
    // rests on whatever handles its class and id; the id 1 matches the ending of ksjs_1.htm below.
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
    // One paragraph per chapter, in the course's order: a chapter with id 3 named X gives "第3章 X".
    // A course without chapters gets a page with only the heading.
    std::vector<std::string> outline;
    for (const Chapter& c : course.chapters)
        outline.push_back(plat::Format("第%d章 %s", c.id, c.name.c_str()));
    WriteInfoPage(folder, "ksdg_1.htm", "各章节考试要求", outline);

    WriteInfoPage(
        folder, "help_ana.htm", "学习分析",
        {"请在左侧选择一种分析：", "进度分析：各章节的听讲、练习和考试进度。",
         "用时统计：各章节听讲、练习和考试所用的时间。", "活动记录：每次使用软件的学习活动。"});
    // The list pages' help: what each column and control of the page does,
    // longer than the pop-up that shows it, so that it is read by scrolling.
    WriteInfoPage(
        folder, "help_exer.htm", "练习说明",
        {"<b>选择章节</b>",
         "在左侧的章节菜单中点击一章，右侧的列表列出这一章的全部题目，每一行是一道题。",
         "<b>列表</b>",
         "状态：空白表示尚未做过；三种标记分别表示做过但没有完成、已经完成和已经掌握"
         "（这道题的每一种操作方法都做过）。",
         "编号：题目在本章中的编号。知识点：题目所属的知识点，鼠标停在上面可以看到它的全称。"
         "题目要求：这道题要完成的操作。",
         "<b>过滤与查找</b>",
         "选择“全部”“未做”“未完成”“完成”或“掌握”，列表只列出处于该状态的题目。",
         "在“关键字”框中输入题目要求中的文字或题目的编号，点击“查找题目”，列表只列出相符的题目。",
         "<b>开始练习</b>",
         "点击列表中的一行，该行变为选中，“从第 题”中填入它的序号；也可以直接输入序号。",
         "点击“开始”，从该题开始依次练习列表中的题目。", "<b>练习窗口</b>",
         "左侧是模拟的软件画面，请按右侧的题目要求在画面上操作：使用菜单、工具栏、命令行或对话框，"
         "与实际软件的操作方法相同。每完成一个正确的操作，画面进入下一步。",
         "“提示”显示这一步的操作方法，“演示”自动演示整道题，“重做本题”从头再做，"
         "“后退一步”回到上一步。",
         "“上一题”“下一题”切换题目；在“跳到第 题”中输入序号后点击“跳转”直接练习那一题。",
         "勾选“完成后自动进入下一题”，一道题完成后自动开始下一题；勾选“自动显示操作提示”，"
         "每一步都先显示提示。",
         "点击“结束练习”回到题目列表，列表中显示刚才练习的结果。", "<b>学习记录</b>",
         "每道题的练习时间和结果都记入学习记录，做错或没有完成的题目可以在“我要复习”中再练。"});
    // Two status marks are explained here where help_exer.htm has three: a mastered question
    // leaves the review list, so its mark cannot turn up in it.
    WriteInfoPage(
        folder, "help_review.htm", "复习说明",
        {"<b>复习的题目</b>",
         "列表中是全部尚未掌握的题目：还没有做过的、做过但没有完成的，以及已经完成的题目。",
         "一道题的每一种操作方法都做过，它就成为已掌握，不再列出。", "<b>列表</b>",
         "状态：空白表示尚未做过；两种标记分别表示做过但没有完成和已经完成但尚未掌握。",
         "编号：题目在其章节中的编号。知识点：题目所属的知识点。题目要求：这道题要完成的操作。",
         "<b>开始复习</b>",
         "点击列表中的一行，该行变为选中，“从第 题”中填入它的序号；也可以直接输入序号。",
         "点击“开始”，从该题开始依次练习列表中的题目，练习方法与“我要练习”相同。",
         "练习窗口中可以使用“提示”和“演示”查看操作方法，也可以“重做本题”。", "<b>复习之后</b>",
         "点击“结束练习”回到本页，列表重新列出尚未掌握的题目：这次已经掌握的题目不再出现。",
         "考试中没有做对的题目同样列在这里，可以在考试结束后集中复习。", "<b>建议</b>",
         "每次学习结束前复习一遍列表中的题目，直到列表变短；复习时先不看提示，"
         "做不出时再使用“提示”。",
         "复习的时间和结果同样记入学习记录，可以在“我要分析”中查看各章节的练习用时和学习进度。"});
    // The texts quote the captions of buttons and check boxes word for word, so a caption that
    // changes has to change here too.
    WriteInfoPage(folder, "help_exam.htm", "考试说明",
                  {"<b>试卷</b>",
                   "列表中是本科目的全部模拟试卷。每套试卷共40道题，考试时间为50分钟，每题2.5分。",
                   "状态：考过的试卷有标记，成绩合格与不合格的标记不同。上次得分、上次考试时间、"
                   "上次用时：这套试卷最近一次考试的结果。",
                   "在左侧点击“随机组卷”，从题库中随机抽取40道题组成一套新的试卷，"
                   "优先抽取还没有做过的题目，新试卷列在列表的最后。",
                   "<b>考试选项</b>", "勾选“快速考试”，开始考试时跳过考生登录，直接进入考试。",
                   "勾选“考试时可以看答案”，考试中可以查看每道题的操作提示。", "<b>开始考试</b>",
                   "点击列表中的一行，该行变为选中，“从第 套”中填入它的序号；也可以直接输入序号。"
                   "点击“开始”进入这套试卷的考试。",
                   "不勾选“快速考试”时先显示考生登录：座位号为两位数字，身份证号为18位或15位。",
                   "<b>考试窗口</b>",
                   "画面上是当前的题目，请按题目要求完成操作；控制面板显示题目要求和剩余时间，标题"
                   "显示当前的题号。",
                   "“上一题”“下一题”切换题目；“重做本题”从头再做；“标识本题”标出没有把握的题目；"
                   "“选题”打开题号表，已做的、标识的和未做的题目颜色不同，点击题号直接转到那一题。",
                   "勾选了“考试时可以看答案”时，“操作提示”显示当前一步的操作方法。",
                   "“结束考试”交卷；时间用完时自动交卷。交卷前会询问是否确定。", "<b>考试结果</b>",
                   "交卷后显示本次考试的得分、用时和每道题的结果；“练习错题”在练习窗口中逐一练习没"
                   "有做对的题目，"
                   "“返回”回到试卷列表。",
                   "每次考试的成绩和用时都记入学习记录，可以在“我要分析”中查看。"});
    WriteInfoPage(
        folder, "help_video.htm", "听讲说明",
        {"<b>选择章节</b>",
         "在左侧的章节菜单中点击一章，右侧的列表列出这一章的视频讲解，每一行是一节。",
         "<b>列表</b>",
         "状态：空白表示尚未听过；完整的标记表示已经听到结尾；半个标记表示只听了一部分。",
         "编号：讲解的节号。内容：这一节讲解的内容。时长：这一节的长度（分:秒）。"
         "已听：上次听到的位置。",
         "<b>开始听课</b>",
         "点击列表中的一行，该行变为选中，“从第 节”中填入它的序号；也可以直接输入序号。",
         "点击“开始”，从该节开始依次播放本章的讲解。", "<b>播放窗口</b>",
         "左侧是讲解的画面，右侧是控制按钮和这一节的内容。",
         "“播放”“暂停”“停止”控制当前一节的播放；停止后再点击“播放”从头开始。",
         "“上一节”“下一节”切换到相邻的一节；在“跳转”上方的框中输入节号后点击“跳转”，"
         "直接播放那一节。",
         "拖动进度条可以跳到这一节的任意位置；拖动音量条调节声音的大小。",
         "勾选自动播放下一节的选择框，一节播放完毕后自动开始下一节；不勾选时播放完毕会给出提示。",
         "点击“返回”回到讲解列表，列表中显示刚才听讲的状态和听到的位置。", "<b>学习记录</b>",
         "每次听讲的起止时间和听到的位置都记入学习记录，可以在“我要分析”中查看用时统计和活动记录"
         "。"});
    WriteInfoPage(folder, "plan.htm", "学习计划", {kPlaceholder});
    WriteInfoPage(folder, "stat.htm", "统计", {kPlaceholder});
}

// Writes the three sheets. Every page written above links css/css.css; a class used in those pages
// has to be defined there to have a look.
void WriteStyleSheets(ProgramFolder& folder) {
    // The .stage box, 800 x 600 from top 2, is the same area the practice frames cover, and .panel
    // starts at 806, six pixels to its right. Both are placed absolutely, so body.player drops the
    // margin and hides overflow: a scroll bar would take room from this layout. The question text
    // scrolls inside its 150 pixels, so a long one does not push the buttons below it down.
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
    // tr.bgSelect and tr.bgOut differ in background alone, so a row that changes between them is
    // recoloured without moving the layout.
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
    // This sheet shares class names with css_list.css but not all their rules: .spec also centres
    // its text here, and .row td sets no height.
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
    // Four files per stem: btn_help gives btn_help_in and btn_help_out, each as .jpg and .png. The
    // face colour applies to the "out" look only; "in" is amber for every button.
    for (bool in : {true, false}) {
        for (bool png : {false, true}) {
            // The picture is painted afresh for each file type by the same calls, so the two
            // copies differ only by their encoding.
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

// Paints a picture that fades from the top colour to the bottom one, with an optional caption
// centred over the whole area. The extension in the name decides the encoding.
void WriteBackground(ProgramFolder& folder, const std::string& name, int w, int h, COLORREF top,
                     COLORREF bottom, const std::string& caption = "",
                     COLORREF captionColor = kWhite) {
    Canvas c(w, h, bottom);
    // A vertical blend in bands: cheap, and smooth enough behind a page.
    const int bands = 32;
    for (int i = 0; i < bands; ++i) {
        // Dividing by bands - 1 makes the first band exactly the top colour and the last exactly
        // the bottom one. The product comes before the division, since i / 31 alone would be 0 up
        // to the last band. For bg.jpg's red, 16 to 8, band 15 gives 16 + (-120 / 31) = 13. The
        // int parameters let the difference go negative when a colour darkens.
        const auto mix = [&](int a, int b) { return a + (b - a) * i / (bands - 1); };
        const COLORREF color =
            RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                mix(GetBValue(top), GetBValue(bottom)));
        // Each band ends at the value where the next begins, and the last ends at h, so rounding
        // leaves no gap when the height is not a multiple of 32. With h = 47 the bands start at 0,
        // 1, 2, 4 and so on, one or two pixels high.
        c.Fill(CRect(0, h * i / bands, w, h * (i + 1) / bands), color);
    }
    if (!caption.empty()) {
        c.Text(caption, CRect(0, 0, w, h), captionColor, 20, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
               true, "黑体");
    }
    const std::string path = SkinPath("img/" + name);
    // Everything not named .png is encoded as JPEG, so another extension would get JPEG bytes
    // under its name. The comparison expects the dot to be part of the extension.
    folder.WriteBytes(path, plat::ExtensionOf(name) == ".png" ? c.Png() : c.Jpeg());
}

void WriteStatusIcons(ProgramFolder& folder) {
    // The hint panel's tick and the list pages' status icons: done, half
    // done, not done.
    {
        // The tick is two strokes that meet at (7,12); the second must start where the first ends.
        Canvas c(16, 16, kWhite);
        c.Line(3, 8, 7, 12, RGB(0, 150, 0), 2);
        c.Line(7, 12, 13, 3, RGB(0, 150, 0), 2);
        folder.WriteBytes(SkinPath("img/img_r.png"), c.Png());
    }
    {
        Canvas c(16, 16, kWhite);
        c.Line(3, 8, 7, 12, RGB(230, 140, 0), 2);
        c.Line(7, 12, 13, 3, RGB(230, 140, 0), 2);
        // The square in the corner tells this tick from the full one by shape as well as by
        // colour.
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
        // An odd size has a true middle: on nine pixels both strokes run through 4, which centres
        // the sign in its box.
        Canvas c(9, 9, kWhite);
        c.Frame(CRect(0, 0, 9, 9), kDarkShadow);
        c.Line(2, 4, 7, 4, kText);
        // Both markers share the horizontal stroke; the upright one alone makes the plus.
        if (open) c.Line(4, 2, 4, 7, kText);
        folder.WriteBytes(SkinPath(open ? "img/open.gif" : "img/close.gif"), c.Gif());
    }
}

// Paints the pictures under img/. Of the course it uses the subject's name alone, which appears on
// bg.jpg, on the caption band and on the splash.
void WritePictures(const CourseData& course, ProgramFolder& folder) {
    // Home page toolbar and list-page buttons.
    const struct {
        // The stem already includes "btn_", unlike the names in the player's table further down. A
        // new row is enough to get all four files of a button.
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
    // The .png in the name is what makes this one a PNG. It has the size and colours of
    // test_left.jpg, so the two panes look alike but for the caption.
    WriteBackground(folder, "main_left.png", 248, 562, RGB(250, 252, 255), RGB(214, 228, 247));
    // The pale pane's title in the buttons' blue: white would not read on it.
    WriteBackground(folder, "test_left.jpg", 248, 562, RGB(250, 252, 255), RGB(214, 228, 247),
                    "模拟考试", kSkinBlue);

    // The main window's caption band and its two caption buttons.
    WriteBackground(folder, "bk_title.jpg", 1017, 47, RGB(40, 120, 215), kSkinBlue,
                    "Tessaly " + course.subject.name);
    // These two are written as .jpg only, so they do not go through WriteButton. When pressed they
    // turn a lighter blue, and the white sign stays readable on both.
    for (const char* stem : {"btn_min", "btn_quit"}) {
        for (bool in : {true, false}) {
            Canvas c(34, 25, in ? RGB(70, 150, 240) : kSkinBlue);
            c.Frame(CRect(0, 0, 34, 25), kWhite);
            // The stem is made a std::string first because == on two char pointers would compare
            // addresses, not the text.
            if (std::string(stem) == "btn_min") {
                c.Line(11, 16, 23, 16, kWhite, 2);
            } else {
                // The two diagonals of a cross within the same box, 11 to 23 across and 7 to 18
                // down.
                c.Line(11, 7, 23, 18, kWhite, 2);
                c.Line(23, 7, 11, 18, kWhite, 2);
            }
            folder.WriteBytes(SkinPath(std::string("img/") + stem + (in ? "_in.jpg" : "_out.jpg")),
                              c.Jpeg());
        }
    }

    // The lesson player: the video takes the left 800 x 600, the controls lie
    // on the panel to its right. The words go around the player's fields,
    // which stand at fixed places over the picture (pixels, from its window's
    // template): the current section at 859..881 and the number of sections
    // at 925..947, both 13..34 high; the go-to section at 949..976, 310..331;
    // the automatic-next box at 837..852, 358..373; the volume slider from
    // 889, 556..578.
    {
        // The canvas starts out black and the fill covers only the panel from x = 800, so the part
        // behind the video stays black.
        Canvas c(1013, 602, RGB(0, 0, 0));
        c.Fill(CRect(800, 0, 1013, 602), kSkinDeep);
        // Words are centred vertically in their rectangle, so giving them the top and bottom of a
        // field puts them level with its text.
        const auto words = [&](const char* text, CRect rect, UINT align) {
            c.Text(text, rect, kWhite, 13, align | DT_VCENTER | DT_SINGLELINE);
        };
        // Words before a field are aligned right and words after it left, which keeps them close
        // to it however wide the font runs. This one ends at 857, two pixels short of the field at
        // 859.
        words("第", CRect(836, 13, 857, 34), DT_RIGHT);
        // Fits between two fields: 883 is two pixels after the first ends at 881, and 923 two
        // before the second starts at 925. Moving either field means moving this rectangle.
        words("节 共", CRect(883, 13, 923, 34), DT_CENTER);
        words("节", CRect(949, 13, 970, 34), DT_LEFT);
        c.Text("视频讲解", CRect(810, 35, 991, 53), kWhite, 15,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, "黑体");
        // Ends at 947 before the go-to field at 949; the word after it starts at 979, past the
        // field's end at 976.
        words("第", CRect(908, 310, 947, 331), DT_RIGHT);
        words("节", CRect(979, 310, 1000, 331), DT_LEFT);
        words("自动播放下一节", CRect(856, 358, 1000, 374), DT_LEFT);
        words("音量", CRect(830, 556, 886, 578), DT_RIGHT);
        folder.WriteBytes(SkinPath("img/bk_videoplay.jpg"), c.Jpeg());
    }
    // The names come without "btn_", which the path below adds: "prevsec" gives
    // img/btn_prevsec_in.jpg and img/btn_prevsec_out.jpg.
    const struct {
        const char* name;
        const char* label;
    } player[] = {{"prevsec", "上一节"}, {"nextsec", "下一节"}, {"turn", "跳转"},  {"play", "播放"},
                  {"pause", "暂停"},     {"stop", "停止"},      {"return", "返回"}};
    // Pressed in, a button goes darker: its white words read on both looks.
    for (const auto& b : player) {
        for (bool in : {true, false}) {
            Canvas c(80, 30, in ? RGB(12, 72, 150) : RGB(30, 110, 200));
            // The bevel flips together with the colour, so the two looks differ at the edges too.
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
        // The deep band from y = 180 down carries the loading line; the subject's name stands in
        // the lighter part above it, between 40 and 120.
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

// Needs the subject's name and the chapters filled in beforehand. The four steps write different
// files and can run in any order, but all are needed: the pages link a sheet that the third step
// writes.
void WriteSkinFolder(const CourseData& course, ProgramFolder& folder) {
    WritePlayerPages(folder);
    WriteHelpPages(course, folder);
    WriteStyleSheets(folder);
    WritePictures(course, folder);
}

}  // namespace course
