#pragma once
// Style sheets offer prototypes: the controls of a style-sheet file and its "Class:"
// objects. A panel's control takes every value its own block left unset from them, in
// three passes: generic prototypes of its kind, then the class objects named by its
// "UseClasses:", then the class-named prototypes of its kind. Copies never set the
// control's own markers, so later sources override earlier ones and the block wins.

#include "QE_GUI_Controls.h"

#include <cstdint>

class CGuiPanel;
class QE_TokenReader;

const int CLASS_MAX_BUTTONS = 3;
const int CLASS_MAX_SPRITES = 9;
const int CLASS_MAX_FRAMES = 3;
const int CLASS_MAX_SHAPE_POINTS = 1024;

// One marker per class keyword, in this order.
enum ClassGivenKey {
    CGK_Horizontal, CGK_SliderGraphicWidth, CGK_SliderGraphicStart, CGK_SliderPosition, CGK_SliderPositionMin,
    CGK_SliderPositionMax, CGK_SliderWidth, CGK_HintSliderPosition, CGK_ButtonType, CGK_Rollover, CGK_Click,
    CGK_Shape, CGK_BarPosition, CGK_PositionMin, CGK_PositionMax, CGK_GraphicWidth, CGK_Width, CGK_HintPosition,
    CGK_GroopIndex, CGK_RadioType,
    CGK_Count
};

class CGuiClassObject : public CGuiBaseObject {
public:
    CButton              ClassButtons[CLASS_MAX_BUTTONS];
    int32_t              ClassButtonCount;
    int32_t              ClassSprites[CLASS_MAX_SPRITES];
    int32_t              ClassSpriteCount;
    CSprite3x3Holder     ClassFrames[CLASS_MAX_FRAMES];
    int32_t              ClassFrameCount;
    bool                 HasFrames;
    bool                 Horizontal;
    int32_t              SliderPosition;
    int32_t              SliderPositionMin;
    int32_t              SliderPositionMax;
    float                SliderGraphicWidth;
    float                SliderGraphicStart;
    float                SliderWidth;
    bool                 HintSliderPosition;
    int32_t              BarPosition;
    int32_t              PositionMin;
    int32_t              PositionMax;
    float                GraphicWidth;
    float                Width;
    bool                 HintPosition;
    CContainer<qeFloat2> ClassShape;
    int32_t              ButtonType;
    int32_t              RolloverSound;
    int32_t              ClickSound;
    int32_t              GroopIndex;
    int32_t              RadioType;
    bool                 ClassGivenKeys[CGK_Count];

    CGuiClassObject();
    ~CGuiClassObject();
    int32_t           Load(QE_TokenReader& reader);   // the class block, from its first token
    CButton*          GetButton(int32_t i, int32_t count);
    int32_t           GetSpriteIndex(int32_t i, int32_t count) const;
    CSprite3x3Holder* GetFrames() { return ClassFrames; }
    int32_t           ReleaseSprites();            // the class sprites and those of its frames
    void              LayoutStrip();               // end of block: one strip button spreads sprites 0..2
    void              ComputeTrackLength();        // end of block: the track between two sized arrows
};

// The prototype list of a style sheet for one of the inheriting kinds (by type code);
// null, with an error line, for the other kinds.
void* GetAbstractListFromPanelStyleShets(int32_t styleIndex, int32_t typeCode);

// Fills what a freshly read control left unset from the panel's style sheets.
void ApplyStyles(CGuiPanel* panel, CSpriteHolder* control);
void ApplyStyles(CGuiPanel* panel, CSprite3x3Holder* control);
void ApplyStyles(CGuiPanel* panel, CSprite3x1Holder* control);
void ApplyStyles(CGuiPanel* panel, CProgressBar* control);
// Scroll bars, dynamic-range bars, check boxes and radio buttons also style their buttons
// (made when a source has more, up to three for the bars).
void ApplyStyles(CGuiPanel* panel, CButton* control);
void ApplyStyles(CGuiPanel* panel, CScrollBar* control);
void ApplyStyles(CGuiPanel* panel, CDynamicRangeScrollBar* control);
void ApplyStyles(CGuiPanel* panel, CCheckBox* control);
void ApplyStyles(CGuiPanel* panel, CRadioButton* control);

// The kinds' appends from one source; 0 when done, 1 (logged) for a null source.
int32_t AppendStyleFrom(CSpriteHolder* control, const CSpriteHolder* proto);
int32_t AppendStyleFrom(CSpriteHolder* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CSprite3x3Holder* control, const CSprite3x3Holder* proto);
int32_t AppendStyleFrom(CSprite3x3Holder* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CSprite3x1Holder* control, const CSprite3x1Holder* proto);
int32_t AppendStyleFrom(CSprite3x1Holder* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CProgressBar* control, const CProgressBar* proto);
int32_t AppendStyleFrom(CProgressBar* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CScrollBar* control, const CScrollBar* proto);
int32_t AppendStyleFrom(CScrollBar* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CDynamicRangeScrollBar* control, const CDynamicRangeScrollBar* proto);
int32_t AppendStyleFrom(CDynamicRangeScrollBar* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CCheckBox* control, const CCheckBox* proto);
int32_t AppendStyleFrom(CCheckBox* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CRadioButton* control, const CRadioButton* proto);
int32_t AppendStyleFrom(CRadioButton* control, const CGuiClassObject* source);
int32_t AppendStyleFrom(CButton* control, const CButton* proto);
int32_t AppendStyleFrom(CButton* control, const CGuiClassObject* source);
