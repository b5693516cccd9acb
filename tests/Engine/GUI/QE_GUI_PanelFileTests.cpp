// The ".pan" reader: panel-level keys, the window frame, a block of each control kind,
// imports, style sheets, and bad input that must still load what it can.
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_TextureList.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The panel texts below spell this folder out again in their import and style sheet paths, as in
// "PanelFileFixtures\leaf.pan". A new name here has to be carried into those strings too, or the
// nested files are no longer found.
const wchar_t* const Folder = L"PanelFileFixtures";

// Holds the one panel a test works on. LoadPanel writes a text to disk and loads it into a fresh
// panel, and TearDown gives the controls back first and the shared styles after them. A test that
// needs several panels alive at once has to own and release the others itself.
class PanelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        // The scale factors live in the global engine object, so a test that changes them would
        // otherwise shift the rectangles of the tests that run after it.
        QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    }
    // Some tests have already called ReleaseControls on this same panel when they end, so a second
    // release of an emptied panel has to stay harmless.
    void TearDown() override
    {
        // The pointer is still null when a test stops before its first load.
        if (panel) {
            panel->ReleaseControls();
        }
        // StyleSheetTable is global. Emptying it here lets a later test count on its first style
        // sheet getting index 0.
        ReleaseGuiStyles();
    }
    // Returns a pointer that the fixture goes on owning. The next call destroys that panel, so a
    // pointer from an earlier call must not be used afterwards. The result of Load is dropped
    // here, which is why the tests that check the result call Load themselves.
    CGuiPanel* LoadPanel(const std::wstring& name, const std::string& text)
    {
        std::wstring path = WriteFixture(Folder, name, text);
        panel.reset(new CGuiPanel);
        panel->Load(path.c_str());
        return panel.get();
    }
    std::unique_ptr<CGuiPanel> panel;
};

} // namespace

// The text gives panel-level keys and no control block, so the values land on the panel itself
// while the control counter and the draw list stay at zero.
TEST_F(PanelFileTest, EveryPanelLevelKeyIsRead)
{
    CGuiPanel* p = LoadPanel(L"keys.pan",
        "/* KeyName: PNL_Commented */\n"
        "KeyName: PNL_Keys\n"
        "Size: 400 300\n"
        "Position: 10 20\n"
        "Scale: 2 3\n"
        "WindowStyle: 1\n"
        "BorderStyle: 2\n"
        "CursorStyle: 3\n"
        "WindowDragStyle: 1\n"
        "DragRegion: 1 2 3 4\n"
        "Shape: 3 0 0 10 0 10 10\n"
        "AlignOffset: 5 6\n"
        "AffectedByHUDoverride: 1\n"
        "AffectedByCSFoverride: 2\n"
        "Include: SomethingElse\n");
    EXPECT_STREQ(L"PNL_Keys", p->KeyName);
    EXPECT_EQ(400.0f, p->Size.x);      EXPECT_EQ(300.0f, p->Size.y);
    EXPECT_EQ(10.0f, p->Position.x);   EXPECT_EQ(20.0f, p->Position.y);
    EXPECT_EQ(2.0f, p->Scale.x);       EXPECT_EQ(3.0f, p->Scale.y);
    EXPECT_EQ(1, p->WindowStyle);
    EXPECT_EQ(2, p->BorderStyle);
    EXPECT_EQ(3, p->CursorStyle);
    EXPECT_EQ(1, p->WindowDragStyle);
    EXPECT_EQ(1.0f, p->DragRegion[0]); EXPECT_EQ(4.0f, p->DragRegion[3]);
    // The leading 3 is the point count, followed by the pairs (0,0), (10,0) and (10,10). Closing
    // the outline appends (0,0) once more, which makes four elements.
    ASSERT_EQ(4u, p->Shape.ElementNum());                    // closed: the first point again
    EXPECT_EQ(10.0f, p->Shape[2]->x);  EXPECT_EQ(10.0f, p->Shape[2]->y);
    EXPECT_EQ(0.0f, p->Shape[3]->x);   EXPECT_EQ(0.0f, p->Shape[3]->y);
    EXPECT_EQ(5.0f, p->AlignOffset.x); EXPECT_EQ(6.0f, p->AlignOffset.y);
    // The file gives 1 for this flag and 2 for the next one, and both come out as true.
    EXPECT_TRUE(p->AffectedByHUDoverride);
    EXPECT_TRUE(p->AffectedByCSFoverride);
    // The text has no key for the opacity, so 1 is the value a freshly loaded panel starts with.
    EXPECT_EQ(1.0f, p->Alpha);
    EXPECT_EQ(0, p->CreationCounter);
    EXPECT_EQ(0u, p->GuiObjectElementDrawList.ElementNum());
}

// The styles stand on both sides of Size inside the block, so the frame can match these numbers
// only if it is built from the complete set of values and not while the keys are being read.
TEST_F(PanelFileTest, WindowBlockKeepsItsValuesWhateverTheOrderAndBuildsTheFrame)
{
    CGuiPanel* p = LoadPanel(L"window.pan",
        "Position: 100 50\n"
        "Window: {\n"
        "  Dragable: 0\n  BorderStyle: 4\n  Size: 200 100\n  WindowStyle: 1\n"
        "  StatusLine: MorvaData\\Textures\\Status.dds\n"
        "  ColorA: 1 0 0\n  ColorB: 0 1 0\n  ColorC: 0 0 1\n  ColorD: 0.5 0.5 0.5\n"
        "}\n");
    const PanelWindowFrame& frame = p->WindowFrame;
    EXPECT_TRUE(frame.HasWindowFrame);
    EXPECT_EQ(4, frame.BorderStyle);
    EXPECT_EQ(1, frame.FrameStyle);
    EXPECT_FALSE(frame.Dragable);
    // The styles given inside the window block also reach the panel's own members, not just the
    // frame's.
    EXPECT_EQ(1, p->WindowStyle);
    EXPECT_EQ(4, p->BorderStyle);
    EXPECT_EQ(200.0f, frame.FirstFrameSize.x);
    // Four rectangles for the border and one status line make five holders, and they enter the
    // draw list like other controls.
    ASSERT_EQ(5u, p->SpriteHolder.ElementNum());
    ASSERT_EQ(5u, p->GuiObjectElementDrawList.ElementNum());
    // Four nested rectangles, each one pixel inside the one before.
    const float expectedScaleX[4] = { 200.0f / 32, 198.0f / 32, 196.0f / 32, 194.0f / 32 };
    // The scale is the wanted width divided by the 32 units of the source rectangle. For the
    // second rectangle that is (200 - 2) / 32 = 6.1875, moved right by 1, which leaves one pixel
    // free on both sides.
    for (uint32_t i = 0; i < 4; i++) {
        CSprite* s = GetSprite(p->SpriteHolder[i]->MainSprite);
        EXPECT_FLOAT_EQ(expectedScaleX[i], s->Scale.x) << i;
        EXPECT_EQ((float)i, s->Trans.x) << i;
        EXPECT_EQ(32.0f, s->SourceRect.y) << i;
        EXPECT_STREQ(L"morvadata\\textures\\white.dds", GetTexture(s->TextureId)->Path);
        // The inset sits in the sprite's own translation. The four holders share the panel's
        // position of 100, so moving the panel moves them together.
        EXPECT_EQ(100.0f, p->SpriteHolder[i]->ScreenPosition.x);
    }
    // ColorB is 0 1 0 and belongs to the second rectangle, so its red part is 0, while ColorA
    // gives the first rectangle a red part of 1. A swap of the two colours would show here.
    EXPECT_EQ(0.0f, GetSprite(p->SpriteHolder[1]->MainSprite)->Color.x);
    EXPECT_EQ(1.0f, GetSprite(p->SpriteHolder[0]->MainSprite)->Color.x);
    CSprite* status = GetSprite(p->SpriteHolder[4]->MainSprite);
    // The status line is as wide as the innermost rectangle, 194, but its source is 16 units wide,
    // hence the other divisor.
    EXPECT_FLOAT_EQ(194.0f / 16, status->Scale.x);
    EXPECT_EQ(64.0f, status->SourceRect.z);                   // border style 4
    EXPECT_EQ(85.0f, status->SourceRect.w);
    // The file writes this path in mixed case, and the texture list holds it in lower case. The
    // comparison is case-sensitive, so the lowering is part of what is checked.
    EXPECT_STREQ(L"morvadata\\textures\\status.dds", GetTexture(status->TextureId)->Path);

    // Resizing rescales the holders that exist already: 100 / 32 = 3.125 for the outer one. The
    // count of five afterwards shows that no second frame was added.
    p->SetWindowSize(qeFloat2(100.0f, 60.0f));
    EXPECT_FLOAT_EQ(100.0f / 32, GetSprite(p->SpriteHolder[0]->MainSprite)->Scale.x);
    EXPECT_EQ(100.0f, p->Size.x);
    EXPECT_EQ(5u, p->SpriteHolder.ElementNum());
}

// The text has nineteen top-level blocks, one of each kind, several with further blocks nested
// inside. The tables below follow the order of the text, so a kind added to the text needs its
// entry at the same place in all three.
TEST_F(PanelFileTest, ABlockOfEachControlKindBecomesOneControl)
{
    CGuiPanel* p = LoadPanel(L"controls.pan",
        "Position: 100 200\n"
        "Scissor: { Rect: 10 20 300 200 KeyName: CLIP_Ignored }\n"
        "SpriteHolder: { KeyName: SPR_Back Position: 5 6 Color: 0.5 0.5 0.5\n"
        "  Sprite: { Texture: MorvaData\\Textures\\Back.dds SourceRect: 0 64 0 32 Trans: 1 2 }\n"
        "  Sprite: { Color: 1 0 0 }\n"
        "}\n"
        "SpriteLine: { KeyName: SPL_Line Position: 1 2 Sprite: { Trans: 0 0 Trans2: 10 10 } }\n"
        "Sprite3x3Holder: { KeyName: S33_Frame Position: 3 4 Sprite: { Trans: 0 0 } }\n"
        "Sprite3x1Holder: { KeyName: S31_Bar Position: 5 6 Sprite: { Position: 99 99 } }\n"
        "ToolBar: { KeyName: TLB_Tools Position: 7 8 Button: { KeyName: BTN_Inner Position: 50 50 } }\n"
        "Button: { KeyName: BTN_Ok Position: 30 40 Size: 100 20 Hint: HINT_Ok\n"
        "  Text: { TextKN: CAP_Ok Offset: 2 2 } Sound: { Rollover: SFX_A Click: SFX_B } }\n"
        "Label: { KeyName: LAB_Title Position: 9 10 Text: { TextKN: CAP_Title } }\n"
        "CheckBox: { KeyName: CHB_Music Position: 11 12 Button: { Position: 0 0 } }\n"
        "RadioButton: { KeyName: RBT_Easy Position: 13 14 GroopIndex: 1 }\n"
        "EditBox: { KeyName: EDB_Name Position: 15 16 MouseOpaque: 1 }\n"
        "ProgressBar: { KeyName: PRB_Load Position: 17 18 Sprite: { Trans: 0 0 } }\n"
        "ScrollBar: { KeyName: SCR_List Position: 19 20 Sprite3x3Holder: { Position: 1 1 } }\n"
        "DynamicRangeScrollBar: { KeyName: DRS_Time Position: 21 22 Horizontal: 1 }\n"
        "Slider: { KeyName: SLD_Volume Position: 23 24 }\n"
        "TextBox: { KeyName: TXB_Story Position: 25 26 }\n"
        "ListBox: { KeyName: LSB_Maps Position: 27 28 List: { Sort: 0 Member: { Wood Stone } } }\n"
        "SmoothScrollListBox: { KeyName: SSL_Saves Position: 29 30 ListCell: { Sort: SELECT } }\n"
        "ComboBox: { KeyName: COM_Lang Position: 31 32 EditBox: { Position: 0 0 } }\n");
    // The nested buttons, sprites, edit box and list cells do not count. They belong to the
    // control around them and leave the panel's counter alone.
    EXPECT_EQ(19, p->CreationCounter);
    ASSERT_EQ(19u, p->GuiObjectElementDrawList.ElementNum());
    const int32_t expectedKinds[] = {
        DLK_ClipRect, DLK_SpriteHolder, DLK_SpriteLine, DLK_Sprite3x3Holder, DLK_Sprite3x1Holder,
        DLK_ToolBar, DLK_Button, DLK_Label, DLK_CheckBox, DLK_RadioButton, DLK_EditBox,
        DLK_ProgressBar, DLK_ScrollBar, DLK_DynamicRangeScrollBar, DLK_Slider, DLK_TextBox,
        DLK_ListBox, DLK_SmoothScrollListBox, DLK_ComboBox,
    };
    // The first name is empty because the KeyName inside the Scissor block is not taken over.
    const wchar_t* const expectedNames[] = {
        L"", L"SPR_Back", L"SPL_Line", L"S33_Frame", L"S31_Bar", L"TLB_Tools", L"BTN_Ok", L"LAB_Title",
        L"CHB_Music", L"RBT_Easy", L"EDB_Name", L"PRB_Load", L"SCR_List", L"DRS_Time", L"SLD_Volume",
        L"TXB_Story", L"LSB_Maps", L"SSL_Saves", L"COM_Lang",
    };
    for (uint32_t i = 0; i < 19; i++) {
        EXPECT_EQ(expectedKinds[i], p->GuiObjectElementDrawList[i]->Kind) << i;
        // Index is the place within the list of that kind. Each kind occurs once here, so it is 0
        // throughout, whereas DrawOrder runs on across the kinds.
        EXPECT_EQ(0, p->GuiObjectElementDrawList[i]->Index) << i;
        EXPECT_STREQ(expectedNames[i], p->GuiObjectList[i]->KeyName) << i;
        EXPECT_EQ((int32_t)i, p->GuiObjectList[i]->DrawOrder) << i;
    }
    // Positions of the sub-blocks (toolbar's button, sprite "Position:") stay with them.
    const float expectedX[19] = { 0, 5, 1, 3, 5, 7, 30, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31 };
    // Position stays relative to the panel, and ScreenPosition adds the panel's 100 and 200. The
    // button at entry 6 has position 30, 40 and so lies at 130, 240 on the screen. Entry 4 has to
    // show 5 and not the 99 of its nested sprite.
    for (uint32_t i = 2; i < 19; i++) {
        const CGuiBaseObject* c = p->GuiObjectList[i];
        EXPECT_EQ(expectedX[i], c->Position.x) << i;
        EXPECT_EQ(100.0f + c->Position.x, c->ScreenPosition.x) << i;
        EXPECT_EQ(200.0f + c->Position.y, c->ScreenPosition.y) << i;
    }
    // BTN_Inner stands earlier in the text than BTN_Ok. A size of 100 in the first slot therefore
    // also shows that the toolbar's button did not enter the panel's own button list.
    EXPECT_EQ(100.0f, p->Button[0]->Size.x);
    EXPECT_STREQ(L"HINT_Ok", p->Button[0]->HintKey);
    EXPECT_TRUE(p->EditBox[0]->MouseOpaque);

    const CClipRect* clip = p->ClipRect[0];
    EXPECT_EQ(10, clip->Rect[0]); EXPECT_EQ(20, clip->Rect[1]);
    EXPECT_EQ(300, clip->Rect[2]); EXPECT_EQ(200, clip->Rect[3]);

    const CSpriteHolder* holder = p->SpriteHolder[0];
    ASSERT_EQ(2, holder->SpriteCount);
    CSprite* first = GetSprite(holder->Sprites[0]);
    // The holder stands at 5, 6 and the sprite's own translation is 1, 2, which gives 6 and 8.
    EXPECT_EQ(6.0f, first->Trans.x);                          // anchored at the holder
    EXPECT_EQ(8.0f, first->Trans.y);
    EXPECT_EQ(0.5f, first->Color.x);                          // colour handed down
    EXPECT_EQ(1.0f, GetSprite(holder->Sprites[1])->Color.x);  // its own colour kept
}

// Covers both ways a clip rectangle gets its numbers: from the whole GUI area when no Rect is
// given, and from the file's values otherwise. The two are multiplied by the scale factors, so
// unequal factors are used to expose a mix-up of the axes.
TEST_F(PanelFileTest, ScissorWithoutRectCoversTheScaledGuiArea)
{
    QEngine->GuiScaling = 1;
    QEngine->GuiScaleX = 2.0f;
    QEngine->GuiScaleY = 0.5f;
    CGuiPanel* p = LoadPanel(L"scissor.pan", "Scissor: { } Scissor: { Rect: 10 20 30 41 }");
    ASSERT_EQ(2u, p->ClipRect.ElementNum());
    // 3840 is 1920 x 2 and 540 is 1080 x 0.5.
    EXPECT_EQ(3840, p->ClipRect[0]->Rect[2]);
    EXPECT_EQ(540, p->ClipRect[0]->Rect[3]);
    // The values 10 20 30 41 are scaled by axis: 10 x 2 = 20, 20 x 0.5 = 10, and 41 x 0.5 = 20.5,
    // which is stored as a whole number.
    EXPECT_EQ(20, p->ClipRect[1]->Rect[0]);
    EXPECT_EQ(10, p->ClipRect[1]->Rect[1]);
    EXPECT_EQ(20, p->ClipRect[1]->Rect[3]);                  // 20.5 cut toward zero
}

// Three files are nested: the main one imports part.pan at 10, 20, which imports leaf.pan at 100,
// 0. The import paths name the fixture folder although the files lie side by side, so a path is
// not taken relative to the file that imports.
TEST_F(PanelFileTest, ImportedPanelAddsItsControlsMovedByTheOffset)
{
    WriteFixture(Folder, L"part.pan",
        "KeyName: PNL_Part\nLabel: { KeyName: LAB_Part Position: 1 2 }\n"
        "ImportPanel: PanelFileFixtures\\leaf.pan 100 0\n");
    WriteFixture(Folder, L"leaf.pan", "Button: { KeyName: BTN_Leaf Position: 3 4 }\nPanelTranslucent: 1\n");
    CGuiPanel* p = LoadPanel(L"import.pan",
        "KeyName: PNL_Main\nPosition: 50 60\n"
        "Button: { KeyName: BTN_Own Position: 5 5 }\n"
        "ImportPanel: PanelFileFixtures\\part.pan 10 20\n"
        "Label: { KeyName: LAB_After Position: 7 7 }\n");
    EXPECT_STREQ(L"PNL_Part", p->KeyName);                   // the imported lines act on the panel
    ASSERT_EQ(2u, p->Label.ElementNum());
    ASSERT_EQ(2u, p->Button.ElementNum());
    // The label's own 1, 2 plus the offset 10, 20 of its import.
    EXPECT_EQ(11.0f, p->Label[0]->Position.x);
    EXPECT_EQ(22.0f, p->Label[0]->Position.y);
    // 3 + 10 + 100 = 113 across and 4 + 20 + 0 = 24 down. The panel's position of 50 is added only
    // for the screen position, which gives 163.
    EXPECT_EQ(113.0f, p->Button[1]->Position.x);             // nested offsets add up
    EXPECT_EQ(24.0f, p->Button[1]->Position.y);
    EXPECT_EQ(163.0f, p->Button[1]->ScreenPosition.x);
    EXPECT_EQ(7.0f, p->Label[1]->Position.x);                // offset removed after the import
    // Each import has to take its offset back when it ends, or the controls that follow in the
    // importing file would be shifted as well.
    EXPECT_EQ(0.0f, p->ImportOffset.x);
    // Translucency from the imported file covers what was read so far, the importer's own included.
    EXPECT_TRUE(p->Button[0]->MouseOpaque);
    EXPECT_TRUE(p->Button[1]->MouseOpaque);
    EXPECT_TRUE(p->Label[0]->MouseOpaque);
    // LAB_After is read once the import is over, so the translucency key had already been applied
    // and did not reach it.
    EXPECT_FALSE(p->Label[1]->MouseOpaque);
    // Imported controls count on the same counter as the panel's own: two buttons and two labels.
    EXPECT_EQ(4, p->CreationCounter);
}

// Sprite lines and clip rectangles ignore the import offset too, though the name of the test does
// not list them. With an offset of 100, 0 a control stays at 1 or moves to 101, so a kind that
// changes groups is seen at once.
TEST_F(PanelFileTest, ToolbarsTextAndListBoxesKeepTheirPositionInAnImport)
{
    WriteFixture(Folder, L"kinds.pan",
        "ToolBar: { Position: 1 1 }\nTextBox: { Position: 1 1 }\nListBox: { Position: 1 1 }\n"
        "SmoothScrollListBox: { Position: 1 1 }\nSpriteLine: { Position: 1 1 }\n"
        "EditBox: { Position: 1 1 }\nComboBox: { Position: 1 1 }\nSlider: { Position: 1 1 }\n"
        "ProgressBar: { Position: 1 1 }\nScissor: { Rect: 1 1 2 2 }\n");
    CGuiPanel* p = LoadPanel(L"kindsImport.pan", "ImportPanel: PanelFileFixtures\\kinds.pan 100 0\n");
    EXPECT_EQ(1.0f, p->ToolBar[0]->Position.x);
    EXPECT_EQ(1.0f, p->TextBox[0]->Position.x);
    EXPECT_EQ(1.0f, p->ListBox[0]->Position.x);
    EXPECT_EQ(1.0f, p->SmoothScrollListBox[0]->Position.x);
    EXPECT_EQ(1.0f, p->SpriteLine[0]->Position.x);
    EXPECT_EQ(101.0f, p->EditBox[0]->Position.x);
    EXPECT_EQ(101.0f, p->ComboBox[0]->Position.x);
    EXPECT_EQ(101.0f, p->Slider[0]->Position.x);
    EXPECT_EQ(101.0f, p->ProgressBar[0]->Position.x);
    EXPECT_EQ(1, p->ClipRect[0]->Rect[0]);
}

// A refused import is skipped and reading goes on behind it. The three labels come from self.pan,
// cycleA.pan and cycleB.pan, read once each, and BTN_End shows that the outer file was read to its
// end.
TEST_F(PanelFileTest, SelfImportAndImportCyclesAreRefused)
{
    LogCapture log;
    WriteFixture(Folder, L"cycleA.pan", "Label: { KeyName: LAB_A }\nImportPanel: PanelFileFixtures\\cycleB.pan 1 1\n");
    // The path back to the first file is written in capitals on purpose. The cycle is recognised
    // only if the comparison with the files being read ignores case.
    WriteFixture(Folder, L"cycleB.pan", "Label: { KeyName: LAB_B }\nImportPanel: PanelFileFixtures\\CYCLEA.pan 1 1\n");
    CGuiPanel* p = LoadPanel(L"self.pan",
        "Label: { KeyName: LAB_Self }\nImportPanel: PanelFileFixtures\\self.pan 0 0\n"
        "ImportPanel: PanelFileFixtures\\cycleA.pan 0 0\nButton: { KeyName: BTN_End }\n");
    EXPECT_EQ(3u, p->Label.ElementNum());
    EXPECT_EQ(1u, p->Button.ElementNum());
    // One refusal for self.pan importing itself, and one for cycleB.pan going back to cycleA.pan.
    EXPECT_EQ(2, log.Count("imports itself"));
    // Files leave the chain when they have been read. A leftover entry would make a later import
    // of the same file look like a cycle.
    EXPECT_EQ(0u, p->ImportChain.ElementNum());
}

// The files form a straight chain with no file occurring twice, so the cycle check does not apply
// and the depth limit alone has to end it.
TEST_F(PanelFileTest, ImportsNestOnlyUpToTheDepthLimit)
{
    LogCapture log;
    // Writes more files than the limit lets through, so that the refused import names a file that
    // exists. The chain then ends because of the limit and not because a file is missing.
    for (int i = 0; i < IMPORT_DEPTH_LIMIT + 2; i++) {
        WriteFixture(Folder, L"deep" + std::to_wstring(i) + L".pan",
                     "Label: { }\nImportPanel: PanelFileFixtures\\deep" + std::to_string(i + 1) + ".pan 0 0\n");
    }
    CGuiPanel* p = LoadPanel(L"deepTop.pan", "ImportPanel: PanelFileFixtures\\deep0.pan 0 0\n");
    // There is one label per imported file, and deepTop.pan has none. Counted together with
    // deepTop.pan, the files read come to exactly the limit.
    EXPECT_EQ((uint32_t)IMPORT_DEPTH_LIMIT - 1, p->Label.ElementNum());
    EXPECT_TRUE(log.Contains("Error! ParsePanText ImportPanel: more than"));
}

// Comments stand before a key, behind the numbers of a list and around a whole nested block, since
// these are places where a reader of values could take comment text for data.
TEST_F(PanelFileTest, CommentsArePassedOverInsideControlAndSpriteBlocks)
{
    CGuiPanel* p = LoadPanel(L"comments.pan",
        "SpriteHolder: { /* the holder */ KeyName: SPR_Noted\n"
        "  Sprite: { /* the sprite */ SourceRect: 0 4 0 4 /* after the values */ } }\n"
        "Sprite3x1Holder: { KeyName: S31_Noted /* Sprite: { SourceRect: 0 9 0 9 } */ }\n");
    ASSERT_EQ(1u, p->SpriteHolder.ElementNum());
    EXPECT_STREQ(L"SPR_Noted", p->SpriteHolder[0]->KeyName);
    const CSprite* sprite = GetSprite(p->SpriteHolder[0]->MainSprite);
    EXPECT_EQ(4.0f, sprite->SourceRect.y);
    EXPECT_EQ(4.0f, sprite->SourceRect.w);
    ASSERT_EQ(1u, p->Sprite3x1Holder.ElementNum());
    // The 9 occurs nowhere but inside the comment. The first sprite can be looked up here although
    // the file gives this holder no live Sprite block.
    EXPECT_NE(9.0f, GetSprite(p->Sprite3x1Holder[0]->Sprites[0])->SourceRect.y) << "a commented-out block reads nothing";
}

TEST_F(PanelFileTest, ImportsOfOneLoadAreBoundedInAll)
{
    // Nine files, each importing the next four times: without a bound, 4^8 imports.
    for (int i = 0; i < 9; i++) {
        std::string text = "Label: { }\n";
        // The last file, fan8.pan, gets no import lines, so the fan ends there without a missing
        // file.
        for (int k = 0; i < 8 && k < 4; k++) {
            text += "ImportPanel: PanelFileFixtures\\fan" + std::to_string(i + 1) + ".pan 0 0\n";
        }
        WriteFixture(Folder, L"fan" + std::to_wstring(i) + L".pan", text);
    }
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"fanTop.pan", "ImportPanel: PanelFileFixtures\\fan0.pan 0 0\nButton: { KeyName: BTN_End }\n");
    // The bound counts imports over the whole load and not per file, and repeated imports of the
    // same file count again. The message checked next spells out 64, so it has to change together
    // with the constant.
    EXPECT_EQ((uint32_t)IMPORT_TOTAL_LIMIT, p->Label.ElementNum()) << "one label per file imported";
    EXPECT_TRUE(log.Contains("Error! ParsePanText ImportPanel: more than 64 imports in one panel"));
    ASSERT_EQ(1u, p->Button.ElementNum()) << "the file that imports goes on after the refused imports";
    EXPECT_STREQ(L"BTN_End", p->Button[0]->KeyName);
}

// Three blocks too many give one error line, not three. A skipped block still has to be read up to
// its closing brace, because its "Position:" is also a valid panel key and would otherwise act on
// the panel.
TEST_F(PanelFileTest, ControlsOfOneLoadAreBounded)
{
    std::string text;
    for (int i = 0; i < PANEL_CONTROL_LIMIT + 3; i++) {
        text += "Label: { Position: 1 1 }\n";
    }
    text += "KeyName: PNL_AfterTheLimit\n";
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"many.pan", text);
    EXPECT_EQ((uint32_t)PANEL_CONTROL_LIMIT, p->Label.ElementNum());
    EXPECT_EQ(1, log.Count("Error! ParsePanText more than 4096 controls in one panel"));
    EXPECT_STREQ(L"PNL_AfterTheLimit", p->KeyName) << "the skipped blocks were read past as blocks";
}

// The three forms refused are a path that climbs out at once, one with a drive letter, and one
// that starts in a valid folder and then climbs higher than it went down. The label shows that the
// load carries on after them.
TEST_F(PanelFileTest, PathsOutsideTheDataTreeAreRejected)
{
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"paths.pan",
        "ImportPanel: ..\\..\\secret.pan 0 0\n"
        "ImportPanel: C:\\Windows\\win.pan 0 0\n"
        "PanelStyleSheet: PanelFileFixtures\\..\\..\\style.pan\n"
        "Label: { KeyName: LAB_Kept }\n");
    EXPECT_EQ(1u, p->Label.ElementNum());
    EXPECT_EQ(0u, p->StyleListIndexes.ElementNum());
    EXPECT_EQ(2, log.Count("ImportPanel: path outside the data tree"));
    EXPECT_EQ(1, log.Count("PanelStyleSheet: path outside the data tree"));
}

// Two panels that name the sheet in the same spelling share one table entry. Other capitals make a
// second entry, unlike the cycle check for imports, which ignores case.
TEST_F(PanelFileTest, StyleSheetsAreSharedByExactPath)
{
    WriteFixture(Folder, L"style.pan",
        "Size: 10 10\nKeyName: Ignored\nButton: { KeyName: BTN_Proto Position: 1 1 }\n"
        "Class: CLS_Big { Size: 200 50 }\nClass: CLS_Small { Size: 20 5 }\n");
    // LoadPanel keeps a single panel, so the two others are owned here.
    std::unique_ptr<CGuiPanel> second(new CGuiPanel);
    std::unique_ptr<CGuiPanel> third(new CGuiPanel);
    CGuiPanel* p = LoadPanel(L"styled1.pan", "PanelStyleSheet: PanelFileFixtures\\style.pan\n");
    second->Load(WriteFixture(Folder, L"styled2.pan", "PanelStyleSheet: PanelFileFixtures\\style.pan\n").c_str());
    third->Load(WriteFixture(Folder, L"styled3.pan", "PanelStyleSheet: PanelFileFixtures\\STYLE.pan\n").c_str());
    ASSERT_EQ(2u, StyleSheetTable.ElementNum());
    EXPECT_EQ(0, *p->StyleListIndexes[0]);
    EXPECT_EQ(0, *second->StyleListIndexes[0]);
    EXPECT_EQ(1, *third->StyleListIndexes[0]);
    CGuiStyle* style = StyleSheetTable[0];
    EXPECT_STREQ(L"PanelFileFixtures\\style.pan", style->StyleName);
    EXPECT_FALSE(style->Visible);
    // The sheet does contain a KeyName line, and it must leave no trace on the style.
    EXPECT_EQ(L'\0', style->KeyName[0]);                     // not a style-sheet keyword
    EXPECT_EQ(1u, style->Button.ElementNum());
    ASSERT_EQ(2u, style->ClassObject.ElementNum());
    EXPECT_STREQ(L"CLS_Small", style->ClassObject[1]->ClassName);
    // Classes keep the order of the file: CLS_Big with 200 is first and CLS_Small second.
    EXPECT_EQ(200.0f, style->ClassObject[0]->Size.x);
    // One button and two classes. A class counts as a created object just as a control does.
    EXPECT_EQ(3, style->CreationCounter);
    // TearDown knows only the fixture's own panel. These two are destroyed at the end of the test
    // body, before TearDown runs, so their controls have to be given back here.
    second->ReleaseControls();
    third->ReleaseControls();
}

// A style sheet is read (0, named by its path) or refused (1, with its line and no name):
// one that is not there and one without a single panel keyword. The panel that names it
// still loads and keeps its own controls.
TEST_F(PanelFileTest, AStyleSheetThatIsMissingOrNoPanelIsRefusedWithItsLine)
{
    WriteFixture(Folder, L"sheet.pan", "Button: { KeyName: BTN_Proto Position: 1 1 }\n");
    WriteFixture(Folder, L"notasheet.pan", "Nothing here but words\n");
    // A null Line marks the case that must succeed without any error in the log.
    const struct {
        const wchar_t* Path;
        int32_t        Result;
        const char*    Line;
        uint32_t       Buttons;
    } cases[] = {
        { L"PanelFileFixtures\\sheet.pan", 0, nullptr, 1 },
        { L"PanelFileFixtures\\gone.pan", 1, "Error! ParseStyleSheetText <PanelFileFixtures\\gone.pan> not opened", 0 },
        { L"PanelFileFixtures\\notasheet.pan", 1,
          "Error! ParseStyleSheetText <PanelFileFixtures\\notasheet.pan> holds no panel keyword", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.Path));
        // The style is parsed directly and stays out of StyleSheetTable, so the result code can be
        // read and the cases do not influence one another. It is released by hand at the end of
        // the round.
        CGuiStyle style;
        LogCapture log;
        EXPECT_EQ(c.Result, ParseStyleSheetText(&style, c.Path));
        EXPECT_EQ(c.Buttons, style.Button.ElementNum());
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
            EXPECT_EQ(L'\0', style.StyleName[0]);
        } else {
            EXPECT_FALSE(log.Contains("Error!")) << log.Text();
            EXPECT_STREQ(c.Path, style.StyleName);
        }
        style.ReleaseControls();
    }
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"missingsheet.pan",
                             "PanelStyleSheet: PanelFileFixtures\\gone.pan\nLabel: { KeyName: LAB_Kept }\n");
    EXPECT_EQ(1u, p->Label.ElementNum());
    EXPECT_TRUE(log.Contains("Error! ParseStyleSheetText <PanelFileFixtures\\gone.pan> not opened")) << log.Text();
}

TEST_F(PanelFileTest, FileEndingInsideABlockOrCommentKeepsWhatWasRead)
{
    // Every text starts with a complete label and then breaks off at a different point. Where a
    // nested sprite block is open as well, the message names the control around it, as with
    // BTN_Cut.
    const struct { const wchar_t* Name; const char* Text; const char* Line; } cases[] = {
        { L"endWindow.pan", "Label: { KeyName: LAB_A }\nWindow: { Size: 50 50", "Window: block not closed" },
        { L"endComment.pan", "Label: { KeyName: LAB_A }\n/* Button: { KeyName: BTN_X }", "comment not closed" },
        { L"endControl.pan", "Label: { KeyName: LAB_A }\nButton: { KeyName: BTN_Cut Sprite: {", "control block <BTN_Cut> not closed" },
        { L"endScissor.pan", "Label: { KeyName: LAB_A }\nScissor: { Rect: 1 2", "Scissor: block not closed" },
        { L"endHolder.pan", "Label: { KeyName: LAB_A }\nSpriteHolder: { KeyName: SPR_Cut Sprite: { Scale: 2 2", "SpriteHolder: block <SPR_Cut> not closed" },
    };
    for (const auto& c : cases) {
        LogCapture log;
        CGuiPanel* p = LoadPanel(c.Name, c.Text);
        EXPECT_STREQ(L"LAB_A", p->Label[0]->KeyName);
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        EXPECT_TRUE(log.Contains("Error!")) << c.Line;
        // The next round replaces this panel, so its controls are given back first. The panel of
        // the last round is released once more by TearDown.
        p->ReleaseControls();
    }
}

// Keywords are case-sensitive: "size:" is not "Size:", so the panel's size stays 0. The values
// behind an unknown keyword are passed over with it, and the next valid keyword is read normally.
TEST_F(PanelFileTest, UnknownKeywordsAreReportedAndSkipped)
{
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"unknown.pan", "Colour: 1 2 3\nKeyName: PNL_Ok\nsize: 5 5\nButton: { KeyName: BTN_Ok }\n");
    EXPECT_STREQ(L"PNL_Ok", p->KeyName);
    EXPECT_EQ(0.0f, p->Size.x);
    EXPECT_EQ(1u, p->Button.ElementNum());
    EXPECT_TRUE(log.Contains("wrong command <Colour:>"));
    EXPECT_TRUE(log.Contains("wrong command <size:>"));
}

// A panel's own key name ends at 31 characters, a tighter limit than that of a control. Over-long
// text is shortened with a warning and does not stop the load.
TEST_F(PanelFileTest, OverLongKeyNameAndStatusLineAreCutWithAWarning)
{
    LogCapture log;
    std::string longName(40, 'K');
    std::string longTexture(300, 't');
    CGuiPanel* p = LoadPanel(L"long.pan", "KeyName: " + longName + "\nWindow: { StatusLine: " + longTexture + " }\n");
    EXPECT_EQ(31u, wcslen(p->KeyName));
    EXPECT_EQ(255u, wcslen(p->WindowFrame.StatusLineTexture));
    EXPECT_TRUE(log.Contains("Warning! ParsePanText KeyName: longer than 31 characters"));
    EXPECT_TRUE(log.Contains("Warning! ParsePanText StatusLine: longer than 255 characters"));
}

// Controls keep key names of up to 63 characters: two names that agree in their first 31
// stay two controls, each found by its whole name.
TEST_F(PanelFileTest, LongControlKeyNamesStayWholeAndDistinct)
{
    // The two edit box names share "EDB_CAPTION_TESSELLATIONTEXTURE", exactly 31 characters, and
    // are 34 and 37 long. Cut at the panel's limit they would be the same name.
    CGuiPanel* p = LoadPanel(L"longkeys.pan", "KeyName: PNL_Long\n"
                             "EditBox: { KeyName: EDB_CAPTION_TESSELLATIONTEXTURE_HN }\n"
                             "EditBox: { KeyName: EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB }\n"
                             "CheckBox: { KeyName: CHB_PROJECTION_DIRECTION_FROM_CAMERA }\n");
    ASSERT_EQ(2u, p->EditBox.ElementNum());
    EXPECT_STREQ(L"EDB_CAPTION_TESSELLATIONTEXTURE_HN", p->EditBox[0]->KeyName);
    EXPECT_STREQ(L"EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB", p->EditBox[1]->KeyName);
    // Capturing starts after the load, so the check for errors covers the three lookups alone.
    LogCapture log;
    // The second box is looked up first. A search that compared shortened names would stop at the
    // first box and return the wrong control.
    EXPECT_EQ(p->EditBox[1], p->GetEditBox(L"EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB"));
    EXPECT_EQ(p->EditBox[0], p->GetEditBox(L"EDB_CAPTION_TESSELLATIONTEXTURE_HN"));
    EXPECT_EQ(p->CheckBox[0], p->GetCheckBox(L"CHB_PROJECTION_DIRECTION_FROM_CAMERA"));
    EXPECT_FALSE(log.Contains("Error!"));
    p->ReleaseControls();
}

// Fifteen sprites are given and thirteen kept. The sprites' translations carry their number, so
// the last slot can be identified, and the surplus ones are reported one by one, which gives two
// lines.
TEST_F(PanelFileTest, SurplusSpritesOfAHolderAreSkipped)
{
    LogCapture log;
    std::string block = "SpriteHolder: { KeyName: SPR_Many\n";
    for (int i = 0; i < 15; i++) {
        block += "  Sprite: { Trans: " + std::to_string(i) + " 0 }\n";
    }
    block += "  Position: 1000 0\n}\nLabel: { KeyName: LAB_After }\n";
    CGuiPanel* p = LoadPanel(L"surplus.pan", block);
    ASSERT_EQ(1u, p->SpriteHolder.ElementNum());
    EXPECT_EQ(SPRITE_HOLDER_MAX_SPRITES, p->SpriteHolder[0]->SpriteCount);
    EXPECT_EQ(1000.0f, p->SpriteHolder[0]->Position.x);      // reading went on after the surplus
    // The position follows the sprites in the block, and the holder moves those already read: 12 +
    // 1000 = 1012.
    EXPECT_EQ(1012.0f, GetSprite(p->SpriteHolder[0]->Sprites[12])->Trans.x);
    EXPECT_EQ(1u, p->Label.ElementNum());
    EXPECT_EQ(2, log.Count("more than 13 sprites"));
}

// The count is a promise the data may not keep. Reading stops at the first word that is not a
// number and leaves that word to be read as the next keyword, so KeyName still takes effect.
TEST_F(PanelFileTest, ShapeCountLargerThanTheDataStopsAtTheNextKeyword)
{
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"shape.pan", "Shape: 5 0 0 10 0\nKeyName: PNL_Shape\n");
    ASSERT_EQ(3u, p->Shape.ElementNum());                    // two points and the closing one
    EXPECT_STREQ(L"PNL_Shape", p->KeyName);
    EXPECT_TRUE(log.Contains("Error! ParsePanText Shape: count 5 larger than the 2 points given"));

    // Here the end of the file stops the list: one point and its closing copy make two. The
    // earlier panel is gone after this call. A count of 0 gives an empty outline without a closing
    // point.
    CGuiPanel* q = LoadPanel(L"shapeEnd.pan", "Shape: 4 1 1");
    EXPECT_EQ(2u, q->Shape.ElementNum());
    EXPECT_EQ(0u, LoadPanel(L"shapeNone.pan", "Shape: 0")->Shape.ElementNum());
}

// The first load merely supplies a panel object to call Load on again. The name of the missing
// file is recorded even though nothing could be read from it.
TEST_F(PanelFileTest, MissingFileLeavesAnEmptyPanel)
{
    CGuiPanel* p = LoadPanel(L"present.pan", "");
    p->Load(L"PanelFileFixtures\\missing.pan");
    EXPECT_STREQ(L"PanelFileFixtures\\missing.pan", p->PanelFileName);
    EXPECT_EQ(0, p->CreationCounter);
    EXPECT_EQ(1.0f, p->Alpha);
}

// Load answers whether the file was a panel: a file that is missing, outside the data
// tree or holds no panel keyword at all is refused with its "Error!" line, and the
// controls of the panel's previous file are not left behind half made.
TEST_F(PanelFileTest, LoadRefusesFilesThatAreNoPanelAndKeepsNoControls)
{
    const std::wstring other = WriteFixture(Folder, L"other.pan", "Name: Granary\nCost: 12 wood\n");
    // The length is passed explicitly because the bytes include zeros. Without it the string would
    // end at the first zero, after four bytes.
    const std::wstring binary = WriteFixture(Folder, L"binary.pan", std::string("\x01\x02\xff\xfe\x00\x00zz\x7f", 9));
    const std::wstring empty = WriteFixture(Folder, L"empty.pan", "");
    const std::wstring valid = WriteFixture(Folder, L"valid.pan", "Label: { KeyName: LAB_One }\n");
    const struct {
        const wchar_t* What;
        std::wstring   Path;
        int32_t        Result;
        const char*    Line;
    } cases[] = {
        { L"a panel", valid, 0, nullptr },
        { L"missing", L"PanelFileFixtures\\missing.pan", 1, "Error!! OpenFile" },
        { L"outside the data tree", L"..\\..\\outside.pan", 1, "Error! CGuiPanel::Load path outside the data tree" },
        { L"another format", other, 1, "Error! CGuiPanel::Load ParsePanText" },
        { L"binary bytes", binary, 1, "Error! CGuiPanel::Load ParsePanText" },
        { L"empty", empty, 1, "Error! CGuiPanel::Load ParsePanText" },
    };
    for (const auto& c : cases) {
        // Each case starts from a panel that already holds a button and a label, so controls left
        // behind by a refused load would be counted below.
        CGuiPanel* p = LoadPanel(L"before.pan", "Button: { KeyName: BTN_Before }\nLabel: { KeyName: LAB_Before }\n");
        ASSERT_EQ(1u, p->Button.ElementNum());
        // Created after the first load, so that just the lines of the second load are examined.
        LogCapture log;
        EXPECT_EQ(c.Result, p->Load(c.Path.c_str())) << c.What;
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.What;
            EXPECT_EQ(0u, p->Button.ElementNum()) << c.What;
            EXPECT_EQ(0u, p->Label.ElementNum()) << c.What;
            EXPECT_EQ(0u, p->GuiObjectElementDrawList.ElementNum()) << c.What;
        } else {
            EXPECT_FALSE(log.Contains("Error!")) << c.What;
            // Takes the last label, so the check does not depend on whether LAB_Before is still in
            // the list after a successful load.
            EXPECT_EQ(L"LAB_One", std::wstring(p->Label[p->Label.ElementNum() - 1]->KeyName)) << c.What;
        }
    }
}

// A refused texture does not cost the window its frame: the five holders are still made, and the
// status line's sprite stays without a texture, shown by index -1.
TEST_F(PanelFileTest, StatusLineOutsideTheDataTreeIsRejected)
{
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"statusPath.pan", "Window: { Size: 50 50 StatusLine: ..\\..\\x.dds }\n");
    EXPECT_EQ(L'\0', p->WindowFrame.StatusLineTexture[0]);
    EXPECT_EQ(5u, p->SpriteHolder.ElementNum());
    EXPECT_EQ(-1, GetSprite(p->SpriteHolder[4]->MainSprite)->TextureId);
    EXPECT_TRUE(log.Contains("Error! ParsePanText StatusLine: path outside the data tree <..\\..\\x.dds>"));
}

// For a holder the place of "Position:" in the block does not matter, because its sprites are
// anchored again when it comes. A sprite line's sprite keeps the position known when the sprite
// was read, so there the order of the keys counts.
TEST_F(PanelFileTest, HolderAndLineSpritesAreAnchoredAtThePositionAsRead)
{
    CGuiPanel* p = LoadPanel(L"anchor.pan",
        "Label: { KeyName: LAB_Before Position: 1 1 }\n"
        "Position: 300 400\n"
        "SpriteHolder: { Sprite: { Trans: 10 0 SourceRect: 0 4 0 4 } Position: 100 50 }\n"
        "SpriteLine: { Position: 5 5 Sprite: { Trans: 1 2 Trans2: 11 12 } Position: 70 70 }\n");
    CSprite* sprite = GetSprite(p->SpriteHolder[0]->MainSprite);
    // 10 + 100 across and 0 + 50 down. Offset keeps the 10 from the file, apart from the anchored
    // value.
    EXPECT_EQ(110.0f, sprite->Trans.x);
    EXPECT_EQ(50.0f, sprite->Trans.y);
    EXPECT_EQ(10.0f, sprite->Offset.x);
    EXPECT_EQ(400.0f, p->SpriteHolder[0]->ScreenPosition.x);
    CSprite* line = GetSprite(p->SpriteLine[0]->Sprite);
    EXPECT_EQ(SpriteKindLine, line->Kind);
    // 1 + 5 = 6, and the end point is 12 + 5 = 17. The later position of 70 changes the line's
    // screen position, 300 + 70 = 370, but not these coordinates.
    EXPECT_EQ(6.0f, line->Trans.x);                           // the line keeps the earlier position
    EXPECT_EQ(17.0f, line->Trans2.y);
    EXPECT_EQ(370.0f, p->SpriteLine[0]->ScreenPosition.x);
    // Screen positions are worked out when the control is read. The panel still stood at 0 then,
    // and its later "Position:" does not reach back.
    EXPECT_EQ(1.0f, p->Label[0]->ScreenPosition.x);           // read before the panel moved
}

// The closing brace is what ends the block. It has to be taken as the label's end even without its
// partner, or BTN_Next would be read as part of the label.
TEST_F(PanelFileTest, ABlockWithoutOpeningBraceStillReadsItsKeys)
{
    CGuiPanel* p = LoadPanel(L"nobrace.pan", "Label: KeyName: LAB_Bare Position: 3 4 }\nButton: { KeyName: BTN_Next }\n");
    ASSERT_EQ(1u, p->Label.ElementNum());
    EXPECT_STREQ(L"LAB_Bare", p->Label[0]->KeyName);
    EXPECT_EQ(3.0f, p->Label[0]->Position.x);
    ASSERT_EQ(1u, p->Button.ElementNum());
    EXPECT_STREQ(L"BTN_Next", p->Button[0]->KeyName);
}

// A button whose text key is not in the text list is reported through the load: the load
// answers 1 with its "Error!" line, and the panel keeps everything the file made.
TEST_F(PanelFileTest, AButtonThatReadsBadlyFailsTheLoadAndKeepsThePanel)
{
    struct Case {
        const char* What;
        std::string Text;
        int32_t     Result;
    };
    const Case cases[] = {
        { "a plain text", "Button: { KeyName: BTN_A Text: { Text: Hello } }\nLabel: { KeyName: LAB_After }\n", 0 },
        { "an unknown text key", "Button: { KeyName: BTN_A Text: { TextKN: NO_SUCH_KEY } }\nLabel: { KeyName: LAB_After }\n", 1 },
    };
    for (const Case& c : cases) {
        const std::wstring path = WriteFixture(Folder, L"badbutton.pan", c.Text);
        // Loads by hand and not through LoadPanel, because the result of Load is what is tested.
        panel.reset(new CGuiPanel);
        LogCapture log;
        EXPECT_EQ(c.Result, panel->Load(path.c_str())) << c.What;
        // The result and the log have to agree in both directions: an error line exactly when Load
        // answers 1.
        EXPECT_EQ(c.Result == 1, log.Contains("Error! CGuiPanel::Load ParsePanText")) << c.What;
        ASSERT_EQ(1u, panel->Button.ElementNum()) << c.What;
        ASSERT_EQ(1u, panel->Label.ElementNum()) << c.What << ": the rest of the file is read";
        EXPECT_STREQ(L"LAB_After", panel->Label[0]->KeyName) << c.What;
    }
}

// A button inside another control reads its text as a panel's own button does: an unknown
// key fails the load, the control and the rest of the file stay.
TEST_F(PanelFileTest, AButtonInsideAnotherControlThatReadsBadlyFailsTheLoad)
{
    // These kinds take a nested Button block. A new kind that does so belongs in this list, or a
    // bad text key inside it could go unreported unnoticed.
    const char* const controls[] = { "CheckBox", "RadioButton", "ComboBox", "ScrollBar",
                                     "DynamicRangeScrollBar", "Slider", "ToolBar" };
    for (const char* control : controls) {
        for (const char* key : { "TextKN: NO_SUCH_KEY", "Text: Hello" }) {
            // The fifth character tells the two keys apart: 'K' in "TextKN" and ':' in "Text:".
            const bool bad = key[4] == 'K';
            const std::string text = std::string(control) + ": { KeyName: CTL_A Button: { KeyName: BTN_In Text: { " + key +
                                     " } } }\nLabel: { KeyName: LAB_After }\n";
            const std::wstring path = WriteFixture(Folder, L"nested.pan", text);
            panel.reset(new CGuiPanel);
            LogCapture log;
            EXPECT_EQ(bad ? 1 : 0, panel->Load(path.c_str())) << control << " with " << key;
            EXPECT_EQ(bad, log.Contains("Error! CGuiPanel::Load ParsePanText")) << control << " with " << key;
            ASSERT_EQ(1u, panel->Label.ElementNum()) << control << ": the rest of the file is read";
            EXPECT_STREQ(L"LAB_After", panel->Label[0]->KeyName) << control;
        }
    }
}

// The frame of a "Window:" block lies in the holders the block made, after the holders
// the file gave before it; those keep their own look, and resizing and minimising act on
// the frame's holders only.
TEST_F(PanelFileTest, TheWindowFrameIsStyledIntoItsOwnHoldersAfterEarlierOnes)
{
    // The two holders in front have scales and source rectangles that the frame does not use, so
    // frame code that counted from the start of the list would visibly overwrite them.
    CGuiPanel* p = LoadPanel(L"framed.pan",
        "SpriteHolder: { KeyName: SPR_First Sprite: { SourceRect: 0 7 0 7 Scale: 3 3 } }\n"
        "SpriteHolder: { KeyName: SPR_Second Sprite: { SourceRect: 0 5 0 5 Scale: 2 2 } }\n"
        "Window: { Size: 200 100 BorderStyle: 2 }\n");
    ASSERT_EQ(7u, p->SpriteHolder.ElementNum());
    // The frame remembers where its five holders begin. Two came earlier, so they are entries 2 to
    // 6 of seven.
    EXPECT_EQ(2, p->WindowFrame.FirstHolder);
    // Both helpers fetch the sprite anew on each call, so they show the current state after
    // resizing and minimising too.
    auto scaleOf = [p](uint32_t i) { return GetSprite(p->SpriteHolder[i]->MainSprite)->Scale; };
    auto rectOf = [p](uint32_t i) { return GetSprite(p->SpriteHolder[i]->MainSprite)->SourceRect; };
    EXPECT_FLOAT_EQ(3.0f, scaleOf(0).x);
    EXPECT_FLOAT_EQ(7.0f, rectOf(0).y);
    EXPECT_FLOAT_EQ(2.0f, scaleOf(1).x);
    for (uint32_t k = 0; k < 4; k++) {
        // Holder 2 + 1 should have (200 - 2) / 32 = 6.1875, the same inset as for a window without
        // holders before it.
        EXPECT_FLOAT_EQ((200.0f - 2.0f * (float)k) / 32.0f, scaleOf(2 + k).x) << k;
        EXPECT_FLOAT_EQ(32.0f, rectOf(2 + k).y) << k;
    }
    EXPECT_FLOAT_EQ(64.0f, rectOf(6).z) << "the status line of border style 2";

    p->SetWindowSize(qeFloat2(120.0f, 80.0f));
    EXPECT_FLOAT_EQ(120.0f / 32.0f, scaleOf(2).x);
    EXPECT_FLOAT_EQ(3.0f, scaleOf(0).x) << "resizing left the file's holder alone";

    // Hidden beforehand because minimising makes the frame's holders visible. If it went through
    // the whole list, this one would reappear.
    p->SpriteHolder[0]->Visible = false;
    p->SetMinimised(true);
    EXPECT_FLOAT_EQ(3.0f, scaleOf(0).x) << "minimising left the file's holder alone";
    EXPECT_FALSE(p->SpriteHolder[0]->Visible);
    for (uint32_t k = 0; k < 5; k++) {
        EXPECT_TRUE(p->SpriteHolder[2 + k]->Visible) << "frame holder " << k << " shows when minimised";
    }
    p->SetMinimised(false);
}

// "Window:" blocks make controls and are held to the bound like every control block.
TEST_F(PanelFileTest, WindowBlocksPastTheControlBoundAreSkipped)
{
    // Exactly as many labels as the limit allows, so the window block is the first one over it.
    // Its holders would otherwise slip in past the bound, since one block creates five of them.
    std::string text;
    for (int i = 0; i < PANEL_CONTROL_LIMIT; i++) {
        text += "Label: { Position: 1 1 }\n";
    }
    text += "Window: { Size: 50 50 }\nKeyName: PNL_AfterTheLimit\n";
    LogCapture log;
    CGuiPanel* p = LoadPanel(L"manywindow.pan", text);
    EXPECT_EQ(0u, p->SpriteHolder.ElementNum()) << "the window block made holders past the bound";
    // Skipping has to leave the frame unset as well. A frame flagged as present without holders
    // would send a later resize to entries that do not exist.
    EXPECT_FALSE(p->WindowFrame.HasWindowFrame);
    EXPECT_EQ(1, log.Count("Error! ParsePanText more than 4096 controls in one panel, Window:"));
    EXPECT_STREQ(L"PNL_AfterTheLimit", p->KeyName);
}

// A style sheet's scroll bar is a prototype whose buttons may come from elsewhere: no
// warning for it; a panel's own bar without its buttons is still reported.
TEST_F(PanelFileTest, AStyleSheetsScrollBarIsNotReportedForItsButtons)
{
    // The sheet's bar and the panel's own bar differ in nothing but their names, so the warning
    // depends on where the bar was read. The differing names also keep the two messages apart in
    // the one log.
    WriteFixture(Folder, L"barstyle.pan", "ScrollBar: { KeyName: SCB_Proto Size: 10 100 }\n");
    LogCapture log;
    LoadPanel(L"barstyled.pan", "PanelStyleSheet: PanelFileFixtures\\barstyle.pan\n");
    EXPECT_FALSE(log.Contains("Warning! CScrollBar <SCB_Proto> has 0 buttons"));
    LoadPanel(L"ownbar.pan", "ScrollBar: { KeyName: SCB_Own Size: 10 100 }\n");
    EXPECT_TRUE(log.Contains("Warning! CScrollBar <SCB_Own> has 0 buttons"));
}
