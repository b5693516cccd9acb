// The map editor's object properties panel (panel 60) on its panel file: the fields of the
// selected scenery object and the edits confirmed with Enter.

#include "QE_IngameEditorProperties.h"
#include "QE_IngameEditor.h"
#include "QDL2_PendingServices.h"
#include "Morvane_LevelObjects.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_EditBox.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs while globals are initialised, so the device environment is registered before the tests
// start.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Editor properties test", true), true);

const auto* const Release = AddEditorPanelsRelease();

// Drives the panel without a running editor: the tests set the global selection and the boxes'
// flags by hand, then call the panel's functions directly. The selected object is the fixture's
// own member, so each test starts with fresh values.
class ObjectProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The panel file has to be loaded before the panel's init; a failed load ends the setup
        // here instead of going on with a null Panel.
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_OBJECT_PROPERTIES, &Panel));
        InitObjectPropertiesPanel();
        Scenery.ModelId = 3;
        Scenery.SetKeyName(L"SCE_MILL");
        // These values are exact in binary floating point, so the tests can compare them with
        // plain equality and know their four-decimal text.
        Scenery.Position = qeFloat3(1.5f, -2.0f, 300.25f);
        Scenery.Rotation = qeFloat3(0.0f, 1.25f, 0.0f);
        InGameEditor.SelectedObject = &Scenery;
    }
    void TearDown() override
    {
        HidePanel(EDITOR_PANEL_OBJECT_PROPERTIES);
        // The global selection would otherwise go on pointing at Scenery after the fixture is
        // destroyed.
        InGameEditor.SelectedObject = nullptr;
        ReleaseEditorPanels();
    }
    std::string Box(const wchar_t* key) { return Narrow(Panel->GetEditBox(key)->EditText); }
    // Text typed into the box and Enter pressed, then the panel's frame.
    void Confirm(const wchar_t* key, const wchar_t* text)
    {
        CEditBox* box = Panel->GetEditBox(key);
        box->SetText(text, false);
        // The flag is set by hand because the box's own update does not run here. It is cleared
        // after the frame so that a later update does not apply the same text again.
        box->EnterPressed = true;
        UpdateObjectPropertiesPanel();
        box->EnterPressed = false;
    }
    CGuiPanel* Panel = nullptr;
    CMVScenery Scenery;
};

TEST_F(ObjectProperties, ShowingFillsTheFieldsOfTheSelectedScenery)
{
    EXPECT_FLOAT_EQ(278.0f, Panel->Size.x);
    EXPECT_FLOAT_EQ(153.0f, Panel->Size.y);
    EXPECT_FLOAT_EQ(131.0f, Panel->GetEditBox(L"EDB_ROTATION")->Position.y);
    ShowObjectPropertiesPanel();
    EXPECT_TRUE(Panel->Visible);
    EXPECT_EQ("Scenery", Box(L"EDB_SORT"));
    // The expected text comes from the same table query, with the ModelId of 3 as its row, so the
    // test does not depend on the wording in the data.
    EXPECT_EQ(Narrow(QueryFieldString(7, 3, 1)), Box(L"EDB_SUBSORT"));
    EXPECT_EQ("SCE_MILL", Box(L"EDB_KEYNAME"));
    EXPECT_EQ("1.5000, -2.0000, 300.2500", Box(L"EDB_POSITION"));
    EXPECT_EQ("0.0000, 1.2500, 0.0000", Box(L"EDB_ROTATION"));

    // A template row that is missing: the database's text, and its line once per fill.
    Scenery.ModelId = 500;
    // Capturing starts after the panel was shown, so the count of one belongs to the single fill
    // below.
    LogCapture log;
    FillObjectPropertiesPanel();
    EXPECT_EQ("Wrong Base Link\n", Box(L"EDB_SUBSORT"));
    EXPECT_EQ(1, log.Count("Error! QueryFieldString(Wrong Base Link)")) << log.Text();
}

// Each confirmed box changes its field; a text that is not three numbers leaves the object
// as it was with an "Error!" line.
TEST_F(ObjectProperties, ConfirmedEditsChangeTheObjectAndBadTextsChangeNothing)
{
    ShowObjectPropertiesPanel();
    struct Case {
        const wchar_t* Box;
        const wchar_t* Text;
        // Both vectors are expected in every case, so an edit that lands in the wrong field, or
        // changes part of a vector before being refused, is caught. "10, 2.5" must leave even x at
        // 1.5.
        qeFloat3       Position, Rotation;
        bool           Refused;
    };
    const qeFloat3 p0(1.5f, -2.0f, 300.25f), r0(0.0f, 1.25f, 0.0f);
    // The refused texts cover too few and too many numbers, letters, an empty middle part, an
    // empty text, a value that is not finite, and 1e39, which is beyond the float range of about
    // 3.4e38. Spaces around numbers and commas are accepted.
    const Case cases[] = {
        { L"EDB_POSITION", L"10, 2.5, -3", qeFloat3(10.0f, 2.5f, -3.0f), r0, false },
        { L"EDB_POSITION", L"  7,8 ,  9  ", qeFloat3(7.0f, 8.0f, 9.0f), r0, false },
        { L"EDB_ROTATION", L"0.5, -1, 3.25", p0, qeFloat3(0.5f, -1.0f, 3.25f), false },
        { L"EDB_POSITION", L"10, 2.5", p0, r0, true },
        { L"EDB_POSITION", L"1, 2, 3, 4", p0, r0, true },
        { L"EDB_POSITION", L"a, b, c", p0, r0, true },
        { L"EDB_POSITION", L"1, , 3", p0, r0, true },
        { L"EDB_POSITION", L"nan, 0, 0", p0, r0, true },
        { L"EDB_ROTATION", L"1e39, 0, 0", p0, r0, true },
        { L"EDB_ROTATION", L"", p0, r0, true },
    };
    for (const Case& c : cases) {
        const std::string what = Narrow(c.Box) + " <" + Narrow(c.Text) + ">";
        // Accepted cases move the object, so both fields go back to their start values before each
        // text.
        Scenery.Position = p0;
        Scenery.Rotation = r0;
        LogCapture log;
        Confirm(c.Box, c.Text);
        EXPECT_EQ(c.Position.x, Scenery.Position.x) << what;
        EXPECT_EQ(c.Position.y, Scenery.Position.y) << what;
        EXPECT_EQ(c.Position.z, Scenery.Position.z) << what;
        EXPECT_EQ(c.Rotation.x, Scenery.Rotation.x) << what;
        EXPECT_EQ(c.Rotation.y, Scenery.Rotation.y) << what;
        EXPECT_EQ(c.Rotation.z, Scenery.Rotation.z) << what;
        // Works in both directions: a refused text must log the error, and an accepted one must
        // not.
        EXPECT_EQ(c.Refused, log.Contains("Error! Object properties")) << what << ": " << log.Text();
        // The box is not rewritten in the four-decimal form: "10, 2.5, -3" stays as typed, and a
        // refused text stays too.
        EXPECT_EQ(Narrow(c.Text), Box(c.Box)) << "the box did not keep the typed text";
    }
    // A key name of 70 characters keeps its first 63.
    const std::wstring longName(70, L'k');
    // A name that is too long is cut, not refused as a bad vector is.
    Confirm(L"EDB_KEYNAME", longName.c_str());
    EXPECT_EQ(std::string(63, 'k'), Narrow(Scenery.GetKeyName()));
    // A shorter name after the long one shows that nothing of the old 63 characters remains behind
    // it.
    Confirm(L"EDB_KEYNAME", L"SCE_WELL");
    EXPECT_EQ("SCE_WELL", Narrow(Scenery.GetKeyName()));
    // Text typed but not confirmed changes nothing.
    Panel->GetEditBox(L"EDB_POSITION")->SetText(L"5, 5, 5", false);
    // Enter is not set, so this frame must ignore the new text; the loop's last case left the
    // position at p0.
    UpdateObjectPropertiesPanel();
    EXPECT_EQ(p0.x, Scenery.Position.x);
}

// Without a selection, or while hidden, the panel neither fills nor applies anything.
TEST_F(ObjectProperties, WithoutASelectionOrHiddenNothingHappens)
{
    ShowObjectPropertiesPanel();
    InGameEditor.SelectedObject = nullptr;
    // A marker that differs from the object's key name, so a fill that ran anyway would show.
    Panel->GetEditBox(L"EDB_KEYNAME")->SetText(L"-", false);
    FillObjectPropertiesPanel();
    EXPECT_EQ("-", Box(L"EDB_KEYNAME"));
    Confirm(L"EDB_POSITION", L"9, 9, 9");
    EXPECT_EQ(1.5f, Scenery.Position.x);
    // With the selection back, being hidden is the only reason left for the edit below to be
    // ignored.
    InGameEditor.SelectedObject = &Scenery;
    HideObjectPropertiesPanel();
    EXPECT_FALSE(Panel->Visible);
    Confirm(L"EDB_POSITION", L"9, 9, 9");
    EXPECT_EQ(1.5f, Scenery.Position.x) << "a hidden panel applied an edit";
}

} // namespace
