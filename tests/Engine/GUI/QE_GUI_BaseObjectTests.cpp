// The common part of every control: its keywords, style copies, hover test and shapes.
#include "QE_GUI_BaseObject.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Offers every token of text to LoadKey, as a kind's loader does.
void LoadKeys(CGuiBaseObject* object, const std::string& text, const qeFloat2& vPos = qeFloat2(0, 0))
{
    // The text goes through a real file because the reader opens a path. Each call writes the same
    // keys.pan, so a second call in a test replaces the first text.
    std::wstring path = WriteFixture(L"BaseObjectFixtures", L"keys.pan", text);
    QE_TokenReader reader;
    // A failed assertion here leaves this helper but not the calling test, which then goes on with
    // an object that got no keywords.
    ASSERT_TRUE(reader.Open(path.c_str(), L"r"));
    while (reader.Next()) {
        // LoadKey gets the reader itself and not just the token, so a keyword can read its own
        // values from it, and the loop goes on with the token behind them.
        object->LoadKey(reader, vPos);
    }
}

} // namespace

TEST(QE_GUI_BaseObject, CommonKeywordsAndTheirMarkers)
{
    CGuiBaseObject o;
    LoadKeys(&o,
        "Class: CLS_Button UseClasses: { A B{} C } Size: 100 20 Position: 5 6 Color: 0.1 0.2 0.3\n"
        "MaskSize: 1 2 3 4 Hint: HINT_X KeyName: BTN_X MouseOpaque: 1 HintSort: 3 HintVal: 42 HintValKN: TIP_X\n",
        qeFloat2(10, 20));
    EXPECT_STREQ(L"CLS_Button", o.ClassName);
    EXPECT_TRUE(o.HasClassName);
    ASSERT_EQ(3u, o.UseClasses.ElementNum());
    EXPECT_STREQ(L"A", o.UseClasses[0]->Name);
    // Braces glued to a name belong to it; the list ends at a closing brace that stands as its own
    // token.
    EXPECT_STREQ(L"B{}", o.UseClasses[1]->Name);
    EXPECT_STREQ(L"C", o.UseClasses[2]->Name);
    EXPECT_EQ(100.0f, o.Size.x);
    EXPECT_EQ(15.0f, o.Position.x);                            // plus the offset
    EXPECT_EQ(26.0f, o.Position.y);
    EXPECT_FLOAT_EQ(0.3f, o.Color.z);
    EXPECT_EQ(4.0f, o.MaskSize.w);
    EXPECT_STREQ(L"HINT_X", o.HintKey);
    EXPECT_STREQ(L"BTN_X", o.KeyName);
    EXPECT_TRUE(o.MouseOpaque);
    EXPECT_EQ(3, o.HintSort);
    EXPECT_EQ(42, o.HintVal);
    EXPECT_STREQ(L"TIP_X", o.HintValKN);
    // The text holds no PosX or PosY, so Position has to set their markers as well. A new marker
    // whose keyword is not in the text above fails here.
    for (int key = 0; key < GGK_Count; key++) {
        EXPECT_TRUE(o.GivenKeys[key]) << key;
    }
}

TEST(QE_GUI_BaseObject, PosXAloneLeavesYToAPrototype)
{
    CGuiBaseObject o;
    LoadKeys(&o, "PosX: 5", qeFloat2(1, 1));
    EXPECT_EQ(6.0f, o.Position.x);
    // The offset is added to the given axis alone: x becomes 5 + 1 = 6, while y stays 0 instead of
    // taking the offset's 1.
    EXPECT_EQ(0.0f, o.Position.y);
    EXPECT_TRUE(o.GivenKeys[GGK_Position]);
    EXPECT_TRUE(o.GivenKeys[GGK_PosX]);
    EXPECT_FALSE(o.GivenKeys[GGK_PosY]);

    CGuiBaseObject proto;
    LoadKeys(&proto, "Position: 70 80 Size: 9 9 KeyName: PROTO");
    EXPECT_EQ(0, o.AppendStyleFromGuiBaseObject(&proto));
    // The PosX marker protects the object's own 6 from the prototype's 70, while y has no marker
    // and takes 80.
    EXPECT_EQ(6.0f, o.Position.x);
    EXPECT_EQ(80.0f, o.Position.y);
    EXPECT_EQ(9.0f, o.Size.x);
    EXPECT_STREQ(L"PROTO", o.KeyName);
    EXPECT_FALSE(o.GivenKeys[GGK_PosY]);                       // copies set no marker

    CGuiBaseObject later;
    LoadKeys(&later, "Size: 1 1");
    o.AppendStyleFromGuiBaseObject(&later);                    // a later prototype may overwrite
    EXPECT_EQ(1.0f, o.Size.x);
}

TEST(QE_GUI_BaseObject, NullPrototypeIsReported)
{
    LogCapture log;
    CGuiBaseObject o;
    EXPECT_EQ(1, o.AppendStyleFromGuiBaseObject(nullptr));
    EXPECT_TRUE(log.Contains("Error! CGuiBaseObject::AppendStyleFromGuiBaseObject pointer proto is NULL"));
}

TEST(QE_GUI_BaseObject, OverLongTextsAreCutToTheirFields)
{
    CGuiBaseObject o;
    LoadKeys(&o, "KeyName: " + std::string(70, 'k') + " Class: " + std::string(40, 'c') +
                 " UseClasses: { " + std::string(40, 'u') + " }");
    EXPECT_EQ(63u, wcslen(o.KeyName));         // a control's key name holds 63 characters
    // 40 characters are cut to 31, for the control's own class and for the names in UseClasses
    // alike.
    EXPECT_EQ(31u, wcslen(o.ClassName));
    EXPECT_EQ(31u, wcslen(o.UseClasses[0]->Name));
}

TEST(QE_GUI_BaseObject, UseClassesWithoutClosingBraceRunsToTheEnd)
{
    CGuiBaseObject o;
    LoadKeys(&o, "UseClasses: { A B");
    EXPECT_EQ(2u, o.UseClasses.ElementNum());
}

TEST(QE_GUI_BaseObject, MouseOverIsStrictlyInside)
{
    CGuiBaseObject o;
    // The hover test reads ScreenPosition, so Position can stay unset. The box spans 10 to 30 on
    // both axes, and a pointer exactly on 10 or 30 is outside.
    o.ScreenPosition = qeFloat2(10, 10);
    o.Size = qeFloat2(20, 20);
    const struct { float X, Y; bool Over; } cases[] = {
        { 10, 15, false }, { 15, 10, false }, { 30, 15, false }, { 15, 30, false }, { 11, 29, true },
    };
    for (const auto& c : cases) {
        Input.Cursor.renderPos = qeFloat2(c.X, c.Y);
        EXPECT_EQ(c.Over, o.IsMouseOver()) << c.X << "," << c.Y;
    }
}

TEST(QE_GUI_BaseObject, PointInShapeByTheEvenOddRule)
{
    CContainer<qeFloat2> shape(4, 4);
    // A list without points encloses nothing and must be answered without reading a first point.
    EXPECT_FALSE(IsPointInShape(shape, qeFloat2(1, 1)));
    // A triangle (0,0) (10,0) (0,10), closed with its first point again.
    for (const qeFloat2& p : { qeFloat2(0, 0), qeFloat2(10, 0), qeFloat2(0, 10), qeFloat2(0, 0) }) {
        // The list keeps pointers and the points of the loop die with it, so each one is copied to
        // the heap.
        shape.Add(new qeFloat2(p));
    }
    // The slanted side is x + y = 10: 4.9 + 4.9 = 9.8 is just inside and 8 + 8 = 16 is outside,
    // though (8, 8) lies in the triangle's bounding box.
    const struct { float X, Y; bool Inside; } cases[] = {
        { 2, 2, true }, { 8, 8, false }, { 4.9f, 4.9f, true }, { -1, 5, false }, { 2.7f, 6.9f, true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Inside, IsPointInShape(shape, qeFloat2(c.X, c.Y))) << c.X << "," << c.Y;
    }
}
