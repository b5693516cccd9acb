#pragma once
// Panels: one window or screen layer of the GUI, read from a ".pan" file, placed on the
// screen, shown, hidden and faded by id, and updated once per frame. A panel owns one
// list per control kind and the draw list that fixes the order in which its controls
// are updated and drawn. Style sheets are panels whose controls serve as prototypes.

#include "QE_GUI_Controls.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_SmoothList.h"
#include "QE_GUI_Styles.h"
#include "QE_GUI_TextBox.h"
#include "QE_GUI_ToolBar.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "QE_VertexBuffer.h"
#include "QE_Ids.h"

#include <cstdint>

class QE_FileIO;

const int GUI_PANEL_PATH_CAPACITY = 256;
const int PANEL_FRONT_POSITION = 28;           // ids 0..28 can be brought to the front, up to here
const int IMPORT_DEPTH_LIMIT = 8;              // nested "ImportPanel:" files
const int IMPORT_TOTAL_LIMIT = 64;             // "ImportPanel:" files of one panel load, all depths
const int PANEL_CONTROL_LIMIT = 4096;          // controls of one panel load

// Draw-list kinds: the panel's own numbering of its control lists.
enum DrawListKind : int32_t {
    DLK_ClipRect = 1, DLK_SpriteHolder = 2, DLK_SpriteList = 3, DLK_SpriteLine = 4,
    DLK_Sprite3x3Holder = 5, DLK_Sprite3x1Holder = 6, DLK_Button = 7, DLK_Label = 8,
    DLK_CheckBox = 9, DLK_RadioButton = 10, DLK_EditBox = 11, DLK_ProgressBar = 12,
    DLK_ScrollBar = 13, DLK_Slider = 14, DLK_TextBox = 15, DLK_ListBox = 16, DLK_ComboBox = 17,
    DLK_ToolBar = 18, DLK_DynamicRangeScrollBar = 19, DLK_SmoothScrollListBox = 20,
};

// Panel alignment codes of "Align:".
enum PanelAlign : int32_t {
    ALIGN_NONE = 0, ALIGN_TOP_LEFT, ALIGN_TOP_CENTER, ALIGN_TOP_RIGHT, ALIGN_BOTTOM_LEFT,
    ALIGN_BOTTOM_CENTER, ALIGN_BOTTOM_RIGHT, ALIGN_CENTER, ALIGN_CENTER_LEFT, ALIGN_CENTER_RIGHT,
};

// One draw-list entry: the kind and the position in that kind's list.
struct DrawListEntry {
    int32_t Kind;
    int32_t Index;
};

// One path of the chain of files being parsed into a panel.
struct PanelPathEntry {
    wChar Path[GUI_PANEL_PATH_CAPACITY];
};

// The window-frame settings of a "Window:" block.
struct PanelWindowFrame {
    int16_t  FrameStyle;
    int16_t  BorderStyle;
    bool     Dragable;
    qeFloat2 FrameSize;
    qeFloat2 FirstFrameSize;                   // the frame size as read, to undo minimising
    qeFloat3 ColorA;
    qeFloat3 ColorB;
    qeFloat3 ColorC;
    qeFloat3 ColorD;
    bool     HasWindowFrame;
    wChar    StatusLineTexture[GUI_PANEL_PATH_CAPACITY];
    int32_t  FirstHolder = 0;                  // the first of the five sprite holders the block made
};

class CGuiPanel {
public:
    bool                 AffectedByHUDoverride;
    bool                 AffectedByCSFoverride;
    wChar                PanelFileName[GUI_PANEL_PATH_CAPACITY];   // names the panel in log lines
    wChar                KeyName[GUI_KEYNAME_CAPACITY];
    CContainer<int32_t>  StyleListIndexes;     // positions in StyleSheetTable, in file order
    PanelWindowFrame     WindowFrame;
    bool                 Minimised;
    qeFloat2             Size;
    qeFloat2             Position;             // top-left corner on the screen
    qeFloat2             Scale;
    int32_t              WindowStyle;          // 1: modal
    int32_t              BorderStyle;
    int32_t              WindowDragStyle;      // 1: dragged by DragRegion
    int32_t              CursorStyle;
    int32_t              Align;                // PanelAlign
    qeFloat2             AlignOffset;
    CContainer<qeFloat2> Shape;
    CVertexBuffer        VertexBuffer;         // XYZRGBAUV quads and the two constant buffers (80, 208 bytes)

    CContainer<CSpriteHolder>          SpriteHolder;
    CContainer<CSpriteList>            SpriteList;   // no keyword creates one
    CContainer<CSprite3x3Holder>       Sprite3x3Holder;
    CContainer<CButton>                Button;
    CContainer<CLabel>                 Label;
    CContainer<CCheckBox>              CheckBox;
    CContainer<CEditBox>               EditBox;
    CContainer<CProgressBar>           ProgressBar;
    CContainer<CScrollBar>             ScrollBar;
    CContainer<CDynamicRangeScrollBar> DynamicRangeScrollBar;
    CContainer<CSlider>                Slider;
    CContainer<CRadioButton>           RadioButton;
    CContainer<CTextBox>               TextBox;
    CContainer<CListBox>               ListBox;
    CContainer<CSmoothScrollListBox>   SmoothScrollListBox;
    CContainer<CComboBox>              ComboBox;
    CContainer<CSprite3x1Holder>       Sprite3x1Holder;
    CContainer<CSpriteLine>            SpriteLine;
    CContainer<CClipRect>              ClipRect;
    CContainer<CToolBar>               ToolBar;

    int32_t                    CreationCounter;            // DrawOrder of the next control
    CContainer<DrawListEntry>  GuiObjectElementDrawList;   // creation order
    CContainer<CGuiBaseObject> GuiObjectList;              // borrowed common parts, same order
    int32_t                    PanelId;                    // position in PanelTable; -1 outside it
    bool                       Visible;
    bool                       PreviousVisible;
    float                      Alpha;
    int32_t                    TransitionState;            // 0 none, 1 fade-in, 2 fade-out
    float                      TransitionTimer;            // seconds left
    float                      TransitionDelay;
    float                      TransitionTime;             // fade time plus delay
    float                      TransitionStartAlpha;
    float                      DragRegion[4];              // left, top, right, bottom from Position
    bool                       Dragging;
    qeFloat2                   DragGrabOffset;
    qeFloat2                   ImportOffset;               // added to control positions while importing
    int32_t                    ImportDepth;                // nesting of the file being parsed
    int32_t                    ImportCount;                // files imported during this load
    bool                       ControlLimitReported;       // the control limit was logged during this load
    CContainer<PanelPathEntry> ImportChain;                     // paths of the files being parsed, outermost first
    uint8_t                    FrameLookUpsReported;       // window controls whose miss was logged, one bit each
    CContainer<DrawListEntry>  HiddenWhenMinimised;        // controls that were hidden when the window folded
    // Set once the program keeps pointers to this panel's controls, or has given it controls
    // the file does not hold (every clone and every control made in code sets it): a reload
    // from the file would free the one and drop the other.
    bool                       ControlsHeld = false;
    // The owner's set-up, run again by Reload once the file's controls are back, so that the
    // owner takes the new controls (and makes its own again). Null: the owner has none, and a
    // panel whose controls are held is not to be reloaded.
    void (*RetakeControls)() = nullptr;

    CGuiPanel();
    virtual ~CGuiPanel();
    virtual void ReleasePanel();
    CGuiPanel(const CGuiPanel&) = delete;
    CGuiPanel& operator=(const CGuiPanel&) = delete;

    // Loading and the object (QE_GUI_Panel.cpp, QE_GUI_PanelFile.cpp).
    int32_t  Load(const wChar* path);
    void     ReleaseControls();
    void     RebuildDrawList();
    int32_t  TakeCreationId() { return CreationCounter++; }
    int32_t  AddSpriteHolder(const qeFloat3& color, const qeFloat4& sourceRect, const qeFloat2& scale,
                             const qeFloat2& position);   // index in SpriteHolder
    int32_t  AddLabel(const qeFloat4& color, const qeFloat2& position, const qeFloat2& size);   // index in Label
    void     BringToFrontLabelByIndex(int32_t index);
    void     BringToFrontSpriteHolderByIndex(int32_t index);
    void     SetObjectVisible(uint32_t position, bool visible);
    void     CollectControls(CContainer<CGuiBaseObject>* list);   // borrowed pointers
    void     SetControlsTranslucent();
    void     BuildWindowFrameSprites();
    void     PrepareVertexBuffer();            // vertex type, stride and a vertex list from the pool
    void     CreateConstantBuffers();          // once a device exists; under the render lock
    void     WriteScreenConstants();           // zero matrix, then the GUI width and height

    // Look-up by key name, cloning, bringing to the front and reloading (QE_GUI_Lookup.cpp).
    // A miss is logged. Index results are then 0; control results are a detached stand-by
    // control of the kind, never a control of the panel, so that a wrong key changes
    // nothing on screen and an empty list gives no null control. The optional flag
    // answers whether the key was missed.
    CButton*              GetButton(const wChar* key, bool* notFound = nullptr);
    CButton*              GetButton(int32_t index, bool* notFound = nullptr);
    int32_t               GetButtonId(const wChar* key);
    int32_t               GetLabelId(const wChar* key);
    CLabel*               GetLabel(const wChar* key);
    CEditBox*             GetEditBox(const wChar* key);
    int32_t               GetEditBoxId(const wChar* key);
    CCheckBox*            GetCheckBox(const wChar* key);
    CRadioButton*         GetRadioButton(const wChar* key);
    CComboBox*            GetComboBox(const wChar* key);
    CListBox*             GetListBox(const wChar* key);
    CSmoothScrollListBox* GetSmoothScrollListBox(const wChar* key);
    CSlider*              GetSlider(const wChar* key);
    CScrollBar*           GetScrollBar(const wChar* key);
    CTextBox*             GetTextBox(const wChar* key);
    CSpriteHolder*        GetSpriteHolder(const wChar* key);
    int32_t               GetSpriteHolderId(const wChar* key);
    int32_t               GetSpriteHolderId(const CSpriteHolder* holder);
    CSprite3x1Holder*     GetSprite3x1Holder(const wChar* key);
    CSprite3x3Holder*     GetSprite3x3Holder(const wChar* key);
    CSpriteLine*          GetSpriteLine(const wChar* key);
    CLabel*               GetLabelByIndex(int32_t index) { return Label[(uint32_t)index]; }
    CEditBox*             GetEditBoxByIndex(int32_t index) { return EditBox[(uint32_t)index]; }
    CSpriteHolder*        GetSpriteHolderByIndex(int32_t index) { return SpriteHolder[(uint32_t)index]; }
    CSprite3x3Holder*     GetFirstSprite3x3Holder() { return Sprite3x3Holder[0]; }
    int32_t               CloneButton(const wChar* key);        // index of the clone, -1 for an empty list
    int32_t               CloneButtonByIndex(int32_t index);
    int32_t               CloneSpriteHolder(const wChar* key);
    int32_t               CloneSpriteHolderByIndex(int32_t index);
    int32_t               CloneLabel(const wChar* key);
    int32_t               CloneLabelByIndex(int32_t index);
    int32_t               CloneEditBox(const wChar* key);
    void                  BringToFrontSpriteHolder(const wChar* key);
    void                  BringToFrontListBox(const wChar* key);
    void                  BringToFrontSprite3x3Holder(const wChar* key);
    void                  BringToFrontFirstButton();
    void                  BringToFrontClipRectByIndex(int32_t index);
    // Checks the radio of the key and unchecks the rest of its group. Select raises the
    // group's one-frame changed flags and the radio's clicked flag, as a click would;
    // Check raises none, for a panel that sets its own state without the player.
    void                  SelectRadioButton(const wChar* key);
    void                  CheckRadioButton(const wChar* key);
    // Holds the panel's controls for its owner, with the set-up that takes them again after a
    // reload (null: none).
    void                  HoldControls(void (*retake)());
    void                  Reload();
    void                  ReloadFromFile();            // Reload without the owner's re-take

    // Placement (QE_GUI_PanelPlacement.cpp).
    void     UpdateAlignment();
    void     UpdateControlPositions(const qeFloat2& position);
    void     SetWindowSize(const qeFloat2& size);
    void     SetSize(const qeFloat2& size);
    void     StartDrag();
    void     UpdateDrag();
    void     StopDrag();

    // The window frame (QE_GUI_WindowFrame.cpp).
    void     UpdateWindowFrame();
    void     SetMinimised(bool minimised);
    void     SetAllControlsVisible(bool visible);
    static void SetScissorRect(const int32_t rect[4]);   // the context's one scissor rectangle, pixels

    // Showing (QE_GUI_PanelTable.cpp).
    void     SetVisible(bool show);

    // Captions (QE_GUI_Panel.cpp): every keyed text of the panel's buttons, labels and radio
    // buttons is read again from the current text list, after a language switch.
    void     RefreshTexts();

protected:
    void     ReportLeftovers(const wChar* owner);
    void     DeleteAllControls();
};

class CGuiStyle : public CGuiPanel {
public:
    wChar                       StyleName[GUI_PANEL_PATH_CAPACITY];   // path of the style-sheet file
    CContainer<CGuiClassObject> ClassObject;

    CGuiStyle();
    ~CGuiStyle() override;
    void ReleasePanel() override;              // a style sheet takes no vertex list
};

// Panel files.
int32_t ParsePanText(CGuiPanel* panel, QE_FileIO* file);
// 0 when the style sheet was read; 1, with its "Error!" line, when it does not open or
// holds no panel keyword.
int32_t ParseStyleSheetText(CGuiStyle* style, const wChar* path);

// Placement.
int32_t  GetAlignFromString(const wChar* name);
void     PlacePanelInsideScreen(CGuiPanel* panel, const qeFloat2& size);
qeFloat2 GetGuiScreenSize();                   // GUI width and height in GUI units
// The GUI's screen in pixels: the back buffer's, or the size a program set apart from it
// (a window resized while the back buffer keeps its size); (0, 0) sets the back buffer's
// again. The panels' screen constants and the scissor rectangles follow it.
void     SetGuiScreenPixels(const qeFloat2& pixels);
qeFloat2 GetGuiScreenPixels();
qeFloat2 GetGuiMousePosition();                // pointer in GUI units

// The panel table.
extern CContainer<CGuiPanel> PanelTable;
extern CContainer<int32_t>   PanelDrawOrder;
extern CContainer<CGuiStyle> StyleSheetTable;

void                   LoadPanelList(const wChar* path);
CGuiPanel*             GetPanelById(int32_t id);          // null for an id outside the table
CGuiPanel*             FindPanelById(int32_t id);         // the same without a log line: the table may lack it
CContainer<CGuiPanel>* GetPanelList();
CGuiPanel*             GetPanel(const wChar* keyName);
void                   ShowPanel(int32_t id);
void                   ShowPanelFade(int32_t id, float fadeTime, float delay);
void                   HidePanel(int32_t id);
void                   FadeOutHintPanel();
bool                   IsPanelVisible(int32_t id);
int32_t                GetPanelTransition(int32_t id);
void                   BringPanelToFront(int32_t id);
int32_t                GetTopWindowPanel();
void                   ReleaseGuiStyle(CGuiStyle* style);
void                   ReleaseGuiStyles();

// The per-frame update.
struct FocusedEditBoxRef {
    int32_t PanelId;
    int32_t Index;
};
extern bool              GuiMouseFree;         // the mouse is still free for the world
extern bool              MouseWheelFree;       // after the last update: no control under the mouse takes the wheel
extern FocusedEditBoxRef FocusedEditBox;

void UpdateGuiPanels();
bool IsEditBoxFocused(int32_t* panelId);
