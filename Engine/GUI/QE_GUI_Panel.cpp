/*
 * Creates, orders and frees the controls of a GUI panel, along with its vertex list and constant
 * buffers. Controls live in one owning list per kind, and those made here take their DrawOrder
 * from the shared CreationCounter. RebuildDrawList turns these ids into two parallel lists,
 * GuiObjectElementDrawList and the borrowed GuiObjectList. Adding a control or bringing one to the
 * front leaves both lists alone, so the new order shows after the next rebuild. ReleaseControls
 * hands back sprites before it deletes the controls that hold their ids, and belongs before the
 * destructor, which reports whatever is left. Style sheets reuse the same lists without a vertex
 * list.
 */
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_RenderDevice.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Text.h"

#include <vector>

// A new panel is hidden, fully transparent and outside PanelTable (PanelId -1). No vertex list or
// constant buffer is set up here; PrepareVertexBuffer and CreateConstantBuffers do that later.
CGuiPanel::CGuiPanel()
    : AffectedByHUDoverride(false)
    , AffectedByCSFoverride(false)
    , StyleListIndexes(4, 8)
    , Minimised(false)
    , Size(0.0f, 0.0f)
    , Position(0.0f, 0.0f)
    , Scale(1.0f, 1.0f)
    , WindowStyle(0)
    , BorderStyle(0)
    , WindowDragStyle(0)
    , CursorStyle(0)
    , Align(ALIGN_NONE)
    , AlignOffset(0.0f, 0.0f)
    , Shape(4, 8)
    , SpriteHolder(4, 8), SpriteList(4, 8), Sprite3x3Holder(4, 8), Button(4, 8), Label(4, 8)
    , CheckBox(4, 8), EditBox(4, 8), ProgressBar(4, 8), ScrollBar(4, 8)
    , DynamicRangeScrollBar(150, 150), Slider(4, 8), RadioButton(4, 8), TextBox(4, 8)
    , ListBox(4, 8), SmoothScrollListBox(4, 8), ComboBox(4, 8), Sprite3x1Holder(4, 8)
    , SpriteLine(4, 8), ClipRect(4, 8), ToolBar(2, 4)
    , CreationCounter(0)
    , GuiObjectElementDrawList(32, 16)
    , GuiObjectList(150, 150)
    , PanelId(-1)
    , Visible(false)
    , PreviousVisible(false)
    , Alpha(0.0f)
    , TransitionState(0)
    , TransitionTimer(0.0f)
    , TransitionDelay(0.0f)
    , TransitionTime(0.0f)
    , TransitionStartAlpha(0.0f)
    , DragRegion{ 0.0f, 0.0f, 0.0f, 0.0f }
    , Dragging(false)
    , DragGrabOffset(0.0f, 0.0f)
    , ImportOffset(0.0f, 0.0f)
    , ImportDepth(0)
    , ImportCount(0)
    , ControlLimitReported(false)
    , ImportChain(4, 4)
    , FrameLookUpsReported(0)
    , HiddenWhenMinimised(16, 16)
{
    PanelFileName[0] = 0;
    KeyName[0] = 0;
    // The scalar members of PanelWindowFrame, apart from FirstHolder, have no initialisers of
    // their own, so a panel whose file has no window block depends on the values set here.
    // HasWindowFrame stays false for such a panel.
    WindowFrame.FrameStyle = 0;
    WindowFrame.BorderStyle = 1;
    WindowFrame.Dragable = true;
    WindowFrame.FrameSize = qeFloat2(0.0f, 0.0f);
    WindowFrame.FirstFrameSize = qeFloat2(0.0f, 0.0f);
    WindowFrame.ColorA = WindowFrame.ColorB = WindowFrame.ColorC = WindowFrame.ColorD = qeFloat3(0.0f, 0.0f, 0.0f);
    WindowFrame.HasWindowFrame = false;
    WindowFrame.StatusLineTexture[0] = 0;
    WindowFrame.FirstHolder = 0;
}

/*
=================
CGuiPanel::ReportLeftovers

A panel is expected to be emptied by ReleaseControls before it is destroyed; whatever
is still held is reported, then deleted by the lists themselves.
=================
*/
void CGuiPanel::ReportLeftovers(const wChar* owner)
{
    struct ListCount {
        const wChar* Name;
        uint32_t     Count;
    };
    // Counts are taken once, when the array is built, so nothing may be added or freed between
    // here and the loop. The null name marks Shape, whose elements are points and which gets its
    // own wording below.
    const ListCount lists[] = {
        { L"StyleListIndexes", StyleListIndexes.ElementNum() },
        { L"GuiObjectElementDrawList", GuiObjectElementDrawList.ElementNum() },
        { nullptr, Shape.ElementNum() },
        { L"SpriteHolder", SpriteHolder.ElementNum() },
        { L"Sprite3x3Holder", Sprite3x3Holder.ElementNum() },
        { L"Button", Button.ElementNum() },
        { L"Label", Label.ElementNum() },
        { L"CheckBox", CheckBox.ElementNum() },
        { L"EditBox", EditBox.ElementNum() },
        { L"ProgressBar", ProgressBar.ElementNum() },
        { L"ScrollBar", ScrollBar.ElementNum() },
        { L"Slider", Slider.ElementNum() },
        { L"RadioButton", RadioButton.ElementNum() },
        { L"TextBox", TextBox.ElementNum() },
        { L"ListBox", ListBox.ElementNum() },
        { L"SmoothScrollListBox", SmoothScrollListBox.ElementNum() },
        { L"ComboBox", ComboBox.ElementNum() },
        { L"Sprite3x1Holder", Sprite3x1Holder.ElementNum() },
        { L"SpriteLine", SpriteLine.ElementNum() },
        { L"ClipRect", ClipRect.ElementNum() },
        { L"SpriteList", SpriteList.ElementNum() },
    };
    for (const ListCount& list : lists) {
        if (list.Count == 0) {
            continue;
        }
        if (list.Name) {
            // The count is cast because %d expects a signed int in a variable argument list, while
            // ElementNum is held as uint32_t.
            LogMessage(L"Error! %s %s.ElementNum() %d > 0", owner, list.Name, (int)list.Count);
        } else {
            LogMessage(L"Error! %s Shape.GetPointNum() %d > 0", owner, (int)list.Count);
        }
    }
}

// Not a substitute for ReleaseControls: no sprite goes back to the sprite table from this body.
CGuiPanel::~CGuiPanel()
{
    ReportLeftovers(L"CGuiPanel");
    // GuiObjectList only borrows the controls that the per-kind lists own. It is declared after
    // them and so is destroyed before them; left filled, it would delete controls that their own
    // lists then delete a second time.
    GuiObjectList.ClearPointers();
}

/*
=================
CGuiPanel::ReleasePanel

Gives the vertex list back to its pool and releases the Direct3D buffers. A list number
above 100000 means the list was never taken.
=================
*/
void CGuiPanel::ReleasePanel()
{
    if (VertexBuffer.ListIndex > 100000) {
        // The message does not stop the release: the two lines below run in either case.
        LogMessage(L"Error! ReleasePanel() %d <%s>", VertexBuffer.ListIndex, PanelFileName);
    }
    VertexBuffer.Release();
    VertexBuffer.ListIndex = -1;
}

// Must run before CreateConstantBuffers, which fills only null pointers. Both pointers are
// overwritten here without a release, so on a panel that already has buffers ReleasePanel has to
// come first.
void CGuiPanel::PrepareVertexBuffer()
{
    VertexBuffer.VertexType = VD_XYZRGBAUV;
    // Bytes per vertex: three floats of position, four of colour and two of texture coordinates, 9
    // x 4 = 36. It has to change together with the vertex type.
    VertexBuffer.Stride = 36;
    VertexBuffer.ListIndex = AddVertexListXYZRGBAUV();
    VertexBuffer.ConstantBuffer = nullptr;
    VertexBuffer.SecondConstantBuffer = nullptr;
}

// The 80-byte screen block: a zero 4 x 4 matrix, the GUI size in pixels, 8 spare bytes.
struct PanelScreenConstants {
    // The layout must match the shader's block byte for byte: the matrix takes 64 bytes, so
    // GuiWidth lies at offset 64 and GuiHeight at 68. The spare floats bring the total to 80,
    // because Direct3D 11 wants constant buffer sizes in multiples of 16.
    float Matrix[16];
    float GuiWidth;
    float GuiHeight;
    float Spare[2];
};
// WriteScreenConstants updates the whole buffer from this struct, so a struct smaller than the
// buffer would have Direct3D read past its end.
static_assert(sizeof(PanelScreenConstants) == 80, "the panel's first constant buffer holds 80 bytes");

// The run constants change between the runs of every frame: a dynamic buffer (see
// WriteConstantBuffer); the screen constants change with the screen's size only.
static ID3D11Buffer* CreateConstantBuffer(ID3D11Device* device, UINT bytes, D3D11_USAGE usage)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = bytes;
    desc.Usage = usage;
    // Direct3D 11 refuses a dynamic buffer without CPU write access, and a default-usage buffer
    // with it. The default kind is filled through UpdateSubresource instead, as
    // WriteScreenConstants does.
    desc.CPUAccessFlags = usage == D3D11_USAGE_DYNAMIC ? D3D11_CPU_ACCESS_WRITE : 0;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    ID3D11Buffer* buffer = nullptr;
    // A failure is logged and gives null. The panel's pointer then stays null, so a later call of
    // CreateConstantBuffers tries again.
    if (FAILED(device->CreateBuffer(&desc, nullptr, &buffer))) {
        LogMessage(L"Error! CGuiPanel CreateBuffer constant buffer %d bytes", (int)bytes);
        return nullptr;
    }
    return buffer;
}

/*
=================
CGuiPanel::CreateConstantBuffers

Panels also load before the device exists (tests, tools); they then draw nothing and
keep no constant buffers.
=================
*/
void CGuiPanel::CreateConstantBuffers()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;
    }
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    // The null tests make repeated calls harmless: a buffer that exists is kept, and only a
    // lacking one is created.
    if (!VertexBuffer.ConstantBuffer) {
        VertexBuffer.ConstantBuffer = CreateConstantBuffer(device->Device, 80, D3D11_USAGE_DEFAULT);
    }
    if (!VertexBuffer.SecondConstantBuffer) {
        VertexBuffer.SecondConstantBuffer = CreateConstantBuffer(device->Device, 208, D3D11_USAGE_DYNAMIC);
    }
    // The lock is given up before the call below, because WriteScreenConstants takes it for
    // itself.
    GlobalRenderLock.Unlock();
    WriteScreenConstants();
}

void CGuiPanel::WriteScreenConstants()
{
    // Run again whenever the GUI's screen size changes, since the buffer keeps the old size until
    // then. Without a device context or a buffer it does nothing, so it may be called on a panel
    // loaded before the device exists.
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !VertexBuffer.ConstantBuffer) {
        return;
    }
    // Zeroes the matrix and the spare floats, so that no stack contents reach the buffer.
    PanelScreenConstants constants = {};
    const qeFloat2 screen = GetGuiScreenPixels();
    constants.GuiWidth = screen.x;
    constants.GuiHeight = screen.y;
    // The immediate context of Direct3D 11 is not thread-safe, so its use is kept under the render
    // lock.
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    device->Context->UpdateSubresource(VertexBuffer.ConstantBuffer, 0, nullptr, &constants, 0, 0);
    GlobalRenderLock.Unlock();
}

/*
=================
CGuiPanel::ReleaseControls

Gives back what the panel loaded. The sprites of the button-based kinds go back to the
sprite table as well: no control holds their indices afterwards, and keeping them would
lose a table slot and a texture use per sprite at every reload.
=================
*/
void CGuiPanel::ReleaseControls()
{
    // These lists refer to no sprites, so they can go first. The controls themselves must outlive
    // all the loops below, which read sprite ids out of them.
    StyleListIndexes.DeleteAllPointers();
    Shape.DeleteAllPointers();
    // A virtual call: for a style sheet it reaches the empty override, and no vertex list is
    // touched.
    ReleasePanel();
    for (uint32_t i = 0; i < SpriteHolder.ElementNum(); i++) {
        SpriteHolder[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < Sprite3x3Holder.ElementNum(); i++) {
        for (int32_t id : Sprite3x3Holder[i]->Sprites) {
            ReleaseSprite(GetSprite(id));
        }
    }
    for (uint32_t i = 0; i < Sprite3x1Holder.ElementNum(); i++) {
        for (int32_t id : Sprite3x1Holder[i]->Sprites) {
            ReleaseSprite(GetSprite(id));
        }
    }
    for (uint32_t i = 0; i < Label.ElementNum(); i++) {
        ReleaseSprite(GetSprite(Label[i]->TextSprite));
    }
    for (uint32_t i = 0; i < SpriteLine.ElementNum(); i++) {
        ReleaseSprite(GetSprite(SpriteLine[i]->Sprite));
    }
    for (uint32_t i = 0; i < SpriteList.ElementNum(); i++) {
        SpriteList[i]->Release();
    }
    for (uint32_t i = 0; i < EditBox.ElementNum(); i++) {
        EditBox[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < SmoothScrollListBox.ElementNum(); i++) {
        SmoothScrollListBox[i]->ReleaseSprites();   // with its scroll bar's buttons
    }
    for (uint32_t i = 0; i < ScrollBar.ElementNum(); i++) {
        ScrollBar[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < CheckBox.ElementNum(); i++) {
        CheckBox[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < ToolBar.ElementNum(); i++) {
        ToolBar[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        RadioButton[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < Slider.ElementNum(); i++) {
        Slider[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < DynamicRangeScrollBar.ElementNum(); i++) {
        DynamicRangeScrollBar[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < ProgressBar.ElementNum(); i++) {
        ProgressBar[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < TextBox.ElementNum(); i++) {
        TextBox[i]->Release();
    }
    for (uint32_t i = 0; i < ListBox.ElementNum(); i++) {
        ListBox[i]->ReleaseSprites();
    }
    for (uint32_t i = 0; i < ComboBox.ElementNum(); i++) {
        ComboBox[i]->ReleaseSprites();
    }
    // Hands back each sprite a button refers to, then empties the button's lists so that the ids
    // cannot be released a second time through it. The button object itself is not deleted here.
    auto releaseButton = [](CButton* button) {
        for (uint32_t j = 0; j < button->SpriteIds.ElementNum(); j++) {
            ReleaseSprite(GetSprite(*button->SpriteIds[j]));
        }
        button->EmptySpriteLists();
    };
    for (uint32_t i = 0; i < Button.ElementNum(); i++) {
        releaseButton(Button[i]);
    }
    // Check boxes and radio buttons contain their button as a member, so its sprites are released
    // here but the button goes away with its control. The scroll bars and sliders below hold
    // theirs by pointer in a list and delete them explicitly.
    for (uint32_t i = 0; i < CheckBox.ElementNum(); i++) {
        releaseButton(&CheckBox[i]->Button);
    }
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        releaseButton(&RadioButton[i]->Button);
    }
    for (uint32_t i = 0; i < ScrollBar.ElementNum(); i++) {
        for (uint32_t j = 0; j < ScrollBar[i]->Buttons.ElementNum(); j++) {
            releaseButton(ScrollBar[i]->Buttons[j]);
        }
        ScrollBar[i]->Buttons.DeleteAllPointers();
    }
    for (uint32_t i = 0; i < DynamicRangeScrollBar.ElementNum(); i++) {
        for (uint32_t j = 0; j < DynamicRangeScrollBar[i]->Buttons.ElementNum(); j++) {
            releaseButton(DynamicRangeScrollBar[i]->Buttons[j]);
        }
        DynamicRangeScrollBar[i]->Buttons.DeleteAllPointers();
    }
    for (uint32_t i = 0; i < Slider.ElementNum(); i++) {
        for (uint32_t j = 0; j < Slider[i]->Buttons.ElementNum(); j++) {
            releaseButton(Slider[i]->Buttons[j]);
        }
        Slider[i]->Buttons.DeleteAllPointers();
    }
    // Comes after every sprite release, as the ids are lost with the controls. GuiObjectList is
    // left with dangling pointers for a moment, so it must be cleared, not deleted, right
    // afterwards.
    DeleteAllControls();
    GuiObjectList.ClearPointers();
    GuiObjectElementDrawList.DeleteAllPointers();
}

// Clears the per-kind lists along with HiddenWhenMinimised, whose entries are positions in those
// lists and would mean nothing without them. GuiObjectList is not cleared here; the caller or the
// panel's destructor has to do it before anything reads it.
void CGuiPanel::DeleteAllControls()
{
    SpriteHolder.DeleteAllPointers();
    Sprite3x3Holder.DeleteAllPointers();
    Button.DeleteAllPointers();
    Label.DeleteAllPointers();
    CheckBox.DeleteAllPointers();
    EditBox.DeleteAllPointers();
    ProgressBar.DeleteAllPointers();
    ClipRect.DeleteAllPointers();
    ScrollBar.DeleteAllPointers();
    Slider.DeleteAllPointers();
    RadioButton.DeleteAllPointers();
    TextBox.DeleteAllPointers();
    ListBox.DeleteAllPointers();
    SmoothScrollListBox.DeleteAllPointers();
    ComboBox.DeleteAllPointers();
    ToolBar.DeleteAllPointers();
    Sprite3x1Holder.DeleteAllPointers();
    SpriteLine.DeleteAllPointers();
    HiddenWhenMinimised.DeleteAllPointers();
    SpriteList.DeleteAllPointers();
    DynamicRangeScrollBar.DeleteAllPointers();
}

/*
=================
FindByDrawOrder

The first control of a list whose DrawOrder equals the creation id; -1 when none.
=================
*/
template <typename T>
static int32_t FindByDrawOrder(const CContainer<T>& list, int32_t id)
{
    // A linear search, because positions in a list need not follow DrawOrder once a control has
    // been brought to the front.
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i]->DrawOrder == id) {
            return (int32_t)i;
        }
    }
    return -1;
}

// Adds to both draw lists together, so that the same position in each names the same control. The
// result tells the caller's chain whether to go on searching: false means that this list has no
// control with the id.
template <typename T>
static bool AppendDrawEntry(CGuiPanel* panel, const CContainer<T>& list, int32_t kind, int32_t id)
{
    int32_t index = FindByDrawOrder(list, id);
    if (index < 0) {
        return false;
    }
    DrawListEntry* entry = new DrawListEntry{ kind, index };
    panel->GuiObjectElementDrawList.Add(entry);
    panel->GuiObjectList.Add(list[(uint32_t)index]);
    return true;
}

/*
=================
CGuiPanel::RebuildDrawList

Creation order: what the file names first is drawn first and updated last. When two
controls share a creation id, the list searched first wins.
=================
*/
void CGuiPanel::RebuildDrawList()
{
    // The entries were allocated by AppendDrawEntry and are deleted; the object pointers are
    // borrowed and only dropped.
    GuiObjectElementDrawList.DeleteAllPointers();
    GuiObjectList.ClearPointers();
    // Each id is looked up in turn, and the || chain stops at the first list that has it. An id
    // nobody holds adds nothing: with controls 0, 1 and 2, bringing 1 to the front makes it 3, and
    // the next rebuild lists 0, 2, 3.
    for (int32_t id = 0; id < CreationCounter; id++) {
        AppendDrawEntry(this, ClipRect, DLK_ClipRect, id) ||
        AppendDrawEntry(this, SpriteHolder, DLK_SpriteHolder, id) ||
        AppendDrawEntry(this, SpriteList, DLK_SpriteList, id) ||
        AppendDrawEntry(this, SpriteLine, DLK_SpriteLine, id) ||
        AppendDrawEntry(this, Sprite3x3Holder, DLK_Sprite3x3Holder, id) ||
        AppendDrawEntry(this, Sprite3x1Holder, DLK_Sprite3x1Holder, id) ||
        AppendDrawEntry(this, ToolBar, DLK_ToolBar, id) ||
        AppendDrawEntry(this, Button, DLK_Button, id) ||
        AppendDrawEntry(this, Label, DLK_Label, id) ||
        AppendDrawEntry(this, CheckBox, DLK_CheckBox, id) ||
        AppendDrawEntry(this, RadioButton, DLK_RadioButton, id) ||
        AppendDrawEntry(this, EditBox, DLK_EditBox, id) ||
        AppendDrawEntry(this, ProgressBar, DLK_ProgressBar, id) ||
        AppendDrawEntry(this, ScrollBar, DLK_ScrollBar, id) ||
        AppendDrawEntry(this, DynamicRangeScrollBar, DLK_DynamicRangeScrollBar, id) ||
        AppendDrawEntry(this, Slider, DLK_Slider, id) ||
        AppendDrawEntry(this, TextBox, DLK_TextBox, id) ||
        AppendDrawEntry(this, ListBox, DLK_ListBox, id) ||
        AppendDrawEntry(this, SmoothScrollListBox, DLK_SmoothScrollListBox, id) ||
        AppendDrawEntry(this, ComboBox, DLK_ComboBox, id);
    }
}

/*
=================
CGuiPanel::AddSpriteHolder

A plain rectangle made in code. Its screen position follows the panel's before it is
placed, so that its hover rectangle is where it is drawn. The draw list is not rebuilt.
=================
*/
int32_t CGuiPanel::AddSpriteHolder(const qeFloat3& color, const qeFloat4& sourceRect, const qeFloat2& scale,
                                   const qeFloat2& position)
{
    // A control made in code is not in the panel's file, so a reload from the file would drop it.
    // The flag records that.
    ControlsHeld = true;
    CSpriteHolder* holder = SpriteHolder.Add(new CSpriteHolder);
    holder->InitDynamicClone(color, sourceRect, scale, position);
    // With the panel at (100, 50) and a position of (20, 10), the holder stands at (120, 60) on
    // the screen.
    holder->ScreenPosition = Position + position;
    holder->SetPosition(position);
    // The newest id is the highest one, so the holder is drawn over the earlier controls after the
    // next RebuildDrawList.
    holder->DrawOrder = TakeCreationId();
    return (int32_t)SpriteHolder.ElementNum() - 1;
}

// Follows the same steps as AddSpriteHolder, including the screen position set before SetPosition.
// The returned index counts within Label, not within GuiObjectList.
int32_t CGuiPanel::AddLabel(const qeFloat4& color, const qeFloat2& position, const qeFloat2& size)
{
    ControlsHeld = true;
    CLabel* label = Label.Add(new CLabel);
    label->InitDynamic(color, position, size);
    label->ScreenPosition = Position + position;
    label->SetPosition(position);
    label->DrawOrder = TakeCreationId();
    return (int32_t)Label.ElementNum() - 1;
}

// Gives the label the highest id, which takes effect at the next RebuildDrawList. A label that
// already has the last id is left alone, so repeated calls do not lengthen the id range that the
// rebuild walks through. The index is not checked here.
void CGuiPanel::BringToFrontLabelByIndex(int32_t index)
{
    CLabel* label = Label[(uint32_t)index];
    if (label->DrawOrder < CreationCounter - 1) {
        label->DrawOrder = CreationCounter++;
    }
}

// With CreationCounter at 5, a holder with DrawOrder 1 gets 5 and the counter becomes 6; a holder
// with DrawOrder 4 is already in front and nothing changes.
void CGuiPanel::BringToFrontSpriteHolderByIndex(int32_t index)
{
    CSpriteHolder* holder = SpriteHolder[(uint32_t)index];
    if (holder->DrawOrder < CreationCounter - 1) {
        holder->DrawOrder = CreationCounter++;
    }
}

// The position counts in GuiObjectList, that is in draw order, not in the list of a kind. A
// rebuild can move a control to another position, so a stored one may then name a different
// control. Positions past the end are ignored.
void CGuiPanel::SetObjectVisible(uint32_t position, bool visible)
{
    if (position >= GuiObjectList.ElementNum()) {
        return;
    }
    CGuiBaseObject* object = GuiObjectList[position];
    // Each kind through its own setter: a button's entries and state follow it, a label
    // lays its text out afresh.
    if (object->TypeCode == GTC_RadioButton) {
        static_cast<CRadioButton*>(object)->SetVisibleState(visible);
    } else if (object->TypeCode == GTC_Button) {
        static_cast<CButton*>(object)->ShowButton(visible);
    } else if (object->TypeCode == GTC_Label) {
        static_cast<CLabel*>(object)->Show(visible);
    } else if (object->TypeCode == GTC_SpriteLine) {
        static_cast<CSpriteLine*>(object)->SetVisible(visible);
    } else {
        object->Visible = visible;
    }
}

template <typename T>
static void CollectList(const CContainer<T>& list, CContainer<CGuiBaseObject>* target)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        target->Add(list[i]);
    }
}

// Gathers borrowed pointers, grouped by kind and not in draw order. Kinds not named here, such as
// check boxes, radio buttons and sliders, are left out. The caller must call ClearPointers on the
// list before it is destroyed.
void CGuiPanel::CollectControls(CContainer<CGuiBaseObject>* list)
{
    CollectList(Button, list);
    CollectList(SmoothScrollListBox, list);
    CollectList(Label, list);
    CollectList(SpriteHolder, list);
    CollectList(Sprite3x1Holder, list);
    CollectList(ComboBox, list);
    CollectList(EditBox, list);
    CollectList(ListBox, list);
}

// Raises the MouseOpaque flag of the kinds CollectControls gathers; neither their visibility nor
// any alpha is touched.
void CGuiPanel::SetControlsTranslucent()
{
    CContainer<CGuiBaseObject> controls(32, 32);
    CollectControls(&controls);
    for (uint32_t i = 0; i < controls.ElementNum(); i++) {
        controls[i]->MouseOpaque = true;
    }
    // Without this the local list would delete the panel's own controls as it goes out of scope.
    controls.ClearPointers();
}

CGuiStyle::CGuiStyle()
    : ClassObject(150, 150)
{
    StyleName[0] = 0;
}

CGuiStyle::~CGuiStyle()
{
    // ClassObject belongs to the derived class and is gone by the time the panel's destructor
    // runs, so it has to be reported and emptied here.
    if (ClassObject.ElementNum() > 0) {
        LogMessage(L"Error! CGuiStyle ClassObject.ElementNum() %d > 0", (int)ClassObject.ElementNum());
    }
    ReportLeftovers(L"CGuiStyle");
    ClassObject.DeleteAllPointers();
    // The panel destructor follows; the lists are reported once, here, under the style's name.
    StyleListIndexes.DeleteAllPointers();
    GuiObjectElementDrawList.DeleteAllPointers();
    Shape.DeleteAllPointers();
    DeleteAllControls();
}

// Deliberately empty: ReleaseControls calls it virtually, and a style sheet then skips both the
// vertex list release and its log line.
void CGuiStyle::ReleasePanel()
{
}

/*
=================
RefreshTexts

A text sprite without a key keeps what it shows; a key the text list lacks is logged by
the look-up and the sprite keeps its old text.
=================
*/
static void RefreshTextSprite(int32_t spriteId)
{
    // Accepts any sprite id: one without a sprite, or with a sprite of another kind, is passed
    // over. Callers can therefore hand in all sprites of a button without sorting out the text
    // ones.
    const CSprite* sprite = GetSprite(spriteId);
    if (!sprite || sprite->Kind != SpriteKindText) {
        return;
    }
    wChar key[TEXT_KEYNAME_CAPACITY];
    {
        // Guards the entry while its key is read. The key is copied out and the lock ends with
        // this block, so the entry pointer is not used afterwards and the look-up and
        // SetTextString run unlocked; a std::mutex must not be locked twice by one thread.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry);
        if (!entry || !entry->KeyName[0]) {
            return;
        }
        copywchar(entry->KeyName, TEXT_KEYNAME_CAPACITY, key);
    }
    std::vector<wChar> text(TEXT_ENTRY_CAPACITY);
    // Zero means the key was found. On any other result the buffer is discarded and SetTextString
    // is not called.
    if (GetTextFromTextListByKeyName(text.data(), (int)text.size(), key) == 0) {
        SetTextString(sprite->TextEntry, text.data());
    }
}

static void RefreshButtonTexts(const CButton* button)
{
    // The null test sits in the loop condition, so a null button ends the loop before its list is
    // read.
    for (uint32_t i = 0; button && i < button->SpriteIds.ElementNum(); i++) {
        RefreshTextSprite(*button->SpriteIds[i]);
    }
}

void CGuiPanel::RefreshTexts()
{
    for (uint32_t i = 0; i < Button.ElementNum(); i++) {
        RefreshButtonTexts(Button[i]);
    }
    for (uint32_t i = 0; i < Label.ElementNum(); i++) {
        // A negative TextSprite means that the label has no text sprite, so there is nothing to
        // read again.
        if (Label[i] && Label[i]->TextSprite >= 0) {
            RefreshTextSprite(Label[i]->TextSprite);
        }
    }
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        CRadioButton* radio = RadioButton[i];
        if (!radio) {
            continue;
        }
        // A radio button keeps sprites in a list of its own besides those of its inner button, so
        // both are gone through to catch every caption.
        for (uint32_t s = 0; s < radio->Sprites.ElementNum(); s++) {
            RefreshTextSprite(*radio->Sprites[s]);
        }
        RefreshButtonTexts(radio->GetButton());
    }
}
