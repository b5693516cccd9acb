/*
 * Holds the values that GUI controls have in common, fills them from text blocks and tests points
 * against control areas. A loader offers each token of its block to LoadKey, which stores the
 * value and sets a marker in GivenKeys. AppendStyleFromGuiBaseObject then uses the markers of both
 * sides to fill the gaps from a prototype, so a control's own block has to be read before styles
 * are applied. The ReadTag helpers answer whether a key matched, not whether its values could be
 * read.
 */
#include "QE_GUI_BaseObject.h"
#include "QE_TokenReader.h"
#include "QE_FileIO.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Sprite.h"

#include <cmath>

ClassNameEntry::ClassNameEntry()
    : Name(new wChar[GUI_KEYNAME_CAPACITY])
{
    Name[0] = 0;
}

ClassNameEntry::~ClassNameEntry()
{
    delete[] Name;
}

CGuiBaseObject::CGuiBaseObject()
    : Visible(false)
    , TypeCode(GTC_None)
    , Size(0.0f, 0.0f)
    , ScreenPosition(0.0f, 0.0f)
    , Position(0.0f, 0.0f)
    , HasClassName(false)
    , UseClasses(2, 4)
    , MaskSize(0.0f, 0.0f, 0.0f, 0.0f)
    , DrawOrder(0)
    , MouseOpaque(false)
    , HintSort(0)
    , HintVal(0)
    , Color(1.0f, 1.0f, 1.0f)
{
    HintKey[0] = 0;
    KeyName[0] = 0;
    ClassName[0] = 0;
    HintValKN[0] = 0;
    for (int i = 0; i < GGK_Count; i++) {
        GivenKeys[i] = false;
    }
}

CGuiBaseObject::~CGuiBaseObject()
{
    // The list owns the entries that ReadUseClasses made with new, so they have to be freed here.
    UseClasses.DeleteAllPointers();
}

bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat2* value)
{
    // The comma expression drops the result of ReadFloats, so a matching key gives true even when
    // its numbers are bad. Passing &value->x with a count relies on the vector's floats lying next
    // to each other.
    return reader.Is(key) ? (reader.ReadFloats(&value->x, 2), true) : false;
}

bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat3* value)
{
    return reader.Is(key) ? (reader.ReadFloats(&value->x, 3), true) : false;
}

bool ReadTagVector(QE_TokenReader& reader, const wChar* key, qeFloat4* value)
{
    return reader.Is(key) ? (reader.ReadFloats(&value->x, 4), true) : false;
}

bool ReadTagInt(QE_TokenReader& reader, const wChar* key, int32_t* value)
{
    return reader.Is(key) ? (reader.ReadInt(value), true) : false;
}

bool ReadTagFloat(QE_TokenReader& reader, const wChar* key, float* value)
{
    return reader.Is(key) ? (reader.ReadFloat(value), true) : false;
}

bool ReadWordInto(QE_TokenReader& reader, wChar* field, int capacity)
{
    if (!reader.Next()) {
        // The field keeps its old text when there is no further word.
        return false;
    }
    const wChar* token = reader.Token();
    int i = 0;
    // One place is kept for the terminator: with a capacity of 32, a 40-character word is cut to
    // its first 31 characters.
    for (; token[i] && i < capacity - 1; i++) {
        field[i] = token[i];
    }
    field[i] = 0;
    return true;
}

/*
=================
ReadUseClasses

"UseClasses:" lists class names up to "}"; a "{" is skipped and the end of the file
also ends the list.
=================
*/
static void ReadUseClasses(CGuiBaseObject* object, QE_TokenReader& reader)
{
    // The pointer is fetched once and read again after each Next, so this relies on the reader
    // keeping its current token in one fixed buffer.
    const wChar* token = reader.Token();
    while (reader.Next()) {
        if (CompareWchar(token, L"}")) {
            return;
        }
        if (CompareWchar(token, L"{")) {
            continue;
        }
        ClassNameEntry* entry = object->UseClasses.Add(new ClassNameEntry);
        int i = 0;
        for (; token[i] && i < GUI_KEYNAME_CAPACITY - 1; i++) {
            entry->Name[i] = token[i];
        }
        entry->Name[i] = 0;
    }
}

/*
=================
CGuiBaseObject::LoadKey

Offers one token of a control block to the common keywords. A keyword whose value
cannot be read keeps the field and still sets its marker.
=================
*/
int32_t CGuiBaseObject::LoadKey(QE_TokenReader& reader, const qeFloat2& vPos)
{
    const wChar* token = reader.Token();
    bool* given = GivenKeys;
    qeFloat2 pair(0.0f, 0.0f);
    float    value = 0.0f;
    if (CompareWchar(token, L"Class:")) {
        ReadWordInto(reader, ClassName, GUI_KEYNAME_CAPACITY);
        HasClassName = true;
    } else if (CompareWchar(token, L"UseClasses:")) {
        ReadUseClasses(this, reader);
    } else if (ReadTagVector(reader, L"Size:", &Size)) {
        given[GGK_Size] = true;
    } else if (CompareWchar(token, L"Position:")) {
        // Position is stored with vPos added, so the old value is taken back to block coordinates
        // first. With vPos (100, 50) and Position (110, 60), pair starts as (10, 10); reading "20
        // 30" gives (120, 80), and a pair left untouched gives (110, 60) again.
        pair = Position - vPos;
        reader.ReadFloats(&pair.x, 2);
        Position = pair + vPos;
        given[GGK_Position] = given[GGK_PosX] = given[GGK_PosY] = true;
    } else if (CompareWchar(token, L"PosX:")) {
        value = Position.x - vPos.x;
        reader.ReadFloat(&value);
        Position.x = value + vPos.x;
        // PosY stays unmarked, so a prototype can still supply the other axis.
        given[GGK_Position] = given[GGK_PosX] = true;
    } else if (CompareWchar(token, L"PosY:")) {
        value = Position.y - vPos.y;
        reader.ReadFloat(&value);
        Position.y = value + vPos.y;
        given[GGK_Position] = given[GGK_PosY] = true;
    } else if (ReadTagVector(reader, L"Color:", &Color)) {
        given[GGK_Color] = true;
    } else if (ReadTagVector(reader, L"MaskSize:", &MaskSize)) {
        given[GGK_MaskSize] = true;
    } else if (CompareWchar(token, L"Hint:")) {
        ReadWordInto(reader, HintKey, GUI_HINTKEY_CAPACITY);
        given[GGK_Hint] = true;
    } else if (CompareWchar(token, L"KeyName:")) {
        ReadWordInto(reader, KeyName, GUI_CONTROL_KEYNAME_CAPACITY);
        given[GGK_KeyName] = true;
    } else if (CompareWchar(token, L"MouseOpaque:")) {
        // ReadBool writes to a uint8_t, so the flag goes through a local that starts with the
        // current value.
        uint8_t flag = MouseOpaque ? 1 : 0;
        reader.ReadBool(&flag);
        MouseOpaque = flag != 0;
        given[GGK_MouseOpaque] = true;
    } else if (ReadTagInt(reader, L"HintSort:", &HintSort)) {
        given[GGK_HintSort] = true;
    } else if (ReadTagInt(reader, L"HintVal:", &HintVal)) {
        given[GGK_HintVal] = true;
    } else if (CompareWchar(token, L"HintValKN:")) {
        // There is no marker for this field, and AppendStyleFromGuiBaseObject does not hand it
        // down.
        ReadWordInto(reader, HintValKN, GUI_HINTVALKN_CAPACITY);
    }
    return 0;
}

/*
=================
CGuiBaseObject::AppendStyleFromGuiBaseObject

Copies from the prototype every common value this control's block did not give and
the prototype's did. The markers stay as they were, so a later prototype may still
overwrite what an earlier one supplied.
=================
*/
int32_t CGuiBaseObject::AppendStyleFromGuiBaseObject(const CGuiBaseObject* proto)
{
    if (!proto) {
        LogMessage(L"Error! CGuiBaseObject::AppendStyleFromGuiBaseObject pointer proto is NULL");
        return 1;
    }
    const bool* mine = GivenKeys;
    const bool* theirs = proto->GivenKeys;
    if (!mine[GGK_HintSort] && theirs[GGK_HintSort]) HintSort = proto->HintSort;
    if (!mine[GGK_HintVal] && theirs[GGK_HintVal]) HintVal = proto->HintVal;
    if (!mine[GGK_Size] && theirs[GGK_Size]) Size = proto->Size;
    if (!mine[GGK_MaskSize] && theirs[GGK_MaskSize]) MaskSize = proto->MaskSize;
    if (!mine[GGK_MouseOpaque] && theirs[GGK_MouseOpaque]) MouseOpaque = proto->MouseOpaque;
    if (!mine[GGK_Color] && theirs[GGK_Color]) Color = proto->Color;
    // The axes are taken one by one and GGK_Position is not consulted. A block with only "PosX:"
    // keeps its x and gets y from a prototype that gave one.
    if (!mine[GGK_PosX] && theirs[GGK_PosX]) Position.x = proto->Position.x;
    if (!mine[GGK_PosY] && theirs[GGK_PosY]) Position.y = proto->Position.y;
    if (!mine[GGK_Hint] && theirs[GGK_Hint]) copywchar(proto->HintKey, 128, HintKey);
    if (!mine[GGK_KeyName] && theirs[GGK_KeyName]) copywchar(proto->KeyName, GUI_CONTROL_KEYNAME_CAPACITY, KeyName);
    return 0;
}

bool CGuiBaseObject::IsMouseOver() const
{
    const qeFloat2& pointer = Input.Cursor.renderPos;
    // A pointer exactly on an edge is outside, so a control of zero width or height is never hit.
    return pointer.x > ScreenPosition.x && pointer.y > ScreenPosition.y &&
           pointer.x < ScreenPosition.x + Size.x && pointer.y < ScreenPosition.y + Size.y;
}

int32_t CGuiBaseObject::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

bool IsPointInShape(const CContainer<qeFloat2>& shape, const qeFloat2& point)
{
    uint32_t count = shape.ElementNum();
    float    x = truncf(point.x);
    float    y = truncf(point.y);
    bool     inside = false;
    // The edge runs from the previous point j to point i, starting with the last point. For an
    // empty list count - 1 wraps around, but the loop body is not entered.
    for (uint32_t i = 0, j = count - 1; i < count; j = i++) {
        const qeFloat2& pi = *shape[i];
        const qeFloat2& pj = *shape[j];
        // The first test passes only if the edge's ends lie on different sides of y, which also
        // keeps the divisor from being zero. For the square (0,0) (10,0) (10,10) (0,10) and the
        // point (5,5), just the edge at x = 10 lies to the right: one flip, so inside.
        if ((pj.y > y) != (pi.y > y) &&
            (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y) + pi.x > x) {
            inside = !inside;
        }
    }
    return inside;
}

bool GuiBlockKeys::Next()
{
    // The first call looks at the token the reader already stands on; later calls step forward
    // first.
    bool more = Started ? Reader.Next() : !Reader.IsEnd();
    Started = true;
    for (; more; more = Reader.Next()) {
        if (Reader.Is(L"}")) {
            ClosedAtBrace = true;
            return false;
        }
        if (!Reader.Is(L"{")) {
            return true;
        }
        if (Opened) {
            // The skipped block belongs to a key the caller did not read. Without this, its "}"
            // would end the walk too early.
            Reader.SkipBlock();
        }
        Opened = true;
    }
    return false;
}
