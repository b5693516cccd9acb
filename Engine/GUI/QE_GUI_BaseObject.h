#pragma once
// The common first part of every GUI control: visibility, kind, size and position, key
// name, tooltip values, colour, class names and one "given" marker per common keyword.
// Kinds derive from it without virtual functions; TypeCode or the panel list a control
// came from tells its kind.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_TokenReader;

const int GUI_KEYNAME_CAPACITY   = 32;
// A control's key name: the editor's panels name controls of up to 40 characters
// ("EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB"), which 32 would cut into the same name.
const int GUI_CONTROL_KEYNAME_CAPACITY = 64;
const int GUI_HINTKEY_CAPACITY   = 256;
const int GUI_HINTVALKN_CAPACITY = 128;

// Control type codes, stored in TypeCode by each kind's constructor.
enum GuiTypeCode : int32_t {
    GTC_None = 0,
    GTC_ClipRect = 1, GTC_SpriteHolder = 2, GTC_SpriteLine = 3, GTC_Sprite3x3Holder = 4,
    GTC_Sprite3x1Holder = 5, GTC_Button = 6, GTC_Label = 7, GTC_CheckBox = 8,
    GTC_RadioButton = 9, GTC_EditBox = 10, GTC_ProgressBar = 11, GTC_ScrollBar = 12,
    GTC_Slider = 13, GTC_TextBox = 14, GTC_ListBox = 15, GTC_ComboBox = 16, GTC_ToolBar = 17,
    GTC_DynamicRangeScrollBar = 18, GTC_SmoothScrollListBox = 19,
};

// One marker per common keyword that the control's own block gave, in this order.
enum GuiGivenKey {
    GGK_HintSort, GGK_HintVal, GGK_Size, GGK_Position, GGK_PosX, GGK_PosY, GGK_MaskSize,
    GGK_Hint, GGK_KeyName, GGK_MouseOpaque, GGK_Color,
    GGK_Count
};

// One class name of "UseClasses:", owned by the list.
struct ClassNameEntry {
    wChar* Name;                               // GUI_KEYNAME_CAPACITY characters, owned

    ClassNameEntry();
    ~ClassNameEntry();
    ClassNameEntry(const ClassNameEntry&) = delete;
    ClassNameEntry& operator=(const ClassNameEntry&) = delete;
};
CONTAINER_ELEMENT_STRUCT(ClassNameEntry);

class CGuiBaseObject {
public:
    bool                       Visible;        // shown and updated
    int32_t                    TypeCode;       // GuiTypeCode; 0 for a bare common part
    qeFloat2                   Size;
    qeFloat2                   ScreenPosition; // panel Position + Position
    qeFloat2                   Position;       // relative to the panel
    wChar                      HintKey[GUI_HINTKEY_CAPACITY];
    wChar                      KeyName[GUI_CONTROL_KEYNAME_CAPACITY];
    wChar                      ClassName[GUI_KEYNAME_CAPACITY];
    bool                       HasClassName;
    CContainer<ClassNameEntry> UseClasses;     // "UseClasses:" in file order
    qeFloat4                   MaskSize;       // read, kept and inherited only
    int32_t                    DrawOrder;      // the panel's creation id of the control
    bool                       MouseOpaque;    // true: the pointer also acts on what lies below
    int32_t                    HintSort;       // kind of composed hint; 0 none
    int32_t                    HintVal;
    wChar                      HintValKN[GUI_HINTVALKN_CAPACITY];
    qeFloat3                   Color;          // handed down to sprites without a colour of their own
    bool                       GivenKeys[GGK_Count];

    CGuiBaseObject();
    ~CGuiBaseObject();
    CGuiBaseObject(const CGuiBaseObject&) = delete;
    CGuiBaseObject& operator=(const CGuiBaseObject&) = delete;

    int32_t LoadKey(QE_TokenReader& reader, const qeFloat2& vPos);   // the reader's current token; always 0
    int32_t AppendStyleFromGuiBaseObject(const CGuiBaseObject* proto);     // 1 for a null proto
    bool    IsMouseOver() const;               // pointer strictly inside the control
    int32_t SetVisible(bool visible);
};

// Even-odd test of a point against an outline; an empty list gives false.
bool IsPointInShape(const CContainer<qeFloat2>& shape, const qeFloat2& point);

// Reads one word into a fixed field, cut to the field's capacity.
bool ReadWordInto(QE_TokenReader& reader, wChar* field, int capacity);

// A "Key: values" line of a GUI block: when the reader's current token is the key, its
// values are read into the destination and the answer is true.
bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat2* value);
bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat3* value);
bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat4* value);
bool ReadTagInt(QE_TokenReader& reader, const wChar* key, int32_t* value);
bool ReadTagFloat(QE_TokenReader& reader, const wChar* key, float* value);

// Walks the keys of a control's block from the reader's current token, the way every
// control kind reads its own block: the block's opening "{" is passed over, a later "{"
// (the block of a key the control did not read) is skipped whole, and the walk ends at
// the block's closing "}" (Closed is then true) or at the end of the data.
//     for (GuiBlockKeys keys(reader); keys.Next();) { ...reader.Is(L"Key:")... }
class GuiBlockKeys {
public:
    explicit GuiBlockKeys(QE_TokenReader& reader) : Reader(reader) {}
    bool Next();                               // true at the next key of the block
    bool Closed() const { return ClosedAtBrace; }

private:
    QE_TokenReader& Reader;
    bool            Started = false;
    bool            Opened = false;
    bool            ClosedAtBrace = false;
};
