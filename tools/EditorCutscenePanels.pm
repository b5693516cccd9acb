# The controls of the cutscene editing panels: the time line with its key box and path
# group (44), the thirds overlay with the key-marker template (1) and the level path chooser
# (56). The code places and sizes them; the places here are where they start. Used by
# tools/make-editor-panels.pl, whose control writers (main::editbox, ...) these lines call.
package EditorCutscenePanels;
use strict;
use warnings;
use PanelFiles qw(combo);

my $white = 'MorvaData\\Textures\\GUI\\White.dds';

# A key marker: the plain key icon of the editor's icon sheet (the code swaps in the
# selected one), as drawn in its normal and hovered looks and a little darker pressed.
sub key_marker {
    my ($key, $x, $y) = @_;
    my $icons = 'MorvaData\\Textures\\GUI_QE.dds';
    my $rect = "17\t29\t34\t47";
    return "Button:\t{\n\tKeyName:\t$key\n\tType:\t1\n\tPosition:\t$x\t$y\n\tSize:\t12\t13\n"
         . main::sprite(12, 13, "1\t1\t1", "\t", undef, $icons, $rect)
         . main::sprite(12, 13, "1\t1\t1", "\t", undef, $icons, $rect)
         . main::sprite(12, 13, "0.8\t0.8\t0.8", "\t", undef, $icons, $rect) . "}\n";
}

sub text_button { my ($key, $x, $y, $w, $text) = @_; return main::button($key, $x, $y, $w, 18, "Text:\t$text"); }

sub dynamic_range {
    my ($key, $x, $y, $w, $h) = @_;
    return "DynamicRangeScrollBar:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t$w\t$h\n\tHorizontal:\t1\n"
         . "\tSliderWidth:\t$w\n\tSliderStart:\t0\n}\n";
}

sub timeline {
    my $s = '';
    my $x = 3;
    for my $b (['BTN_NEW', 'New'], ['BTN_OPEN', 'Open'], ['BTN_SAVE', 'Save']) {
        $s .= text_button($b->[0], $x, 24, 40, $b->[1]);
        $x += 42;
    }
    $s .= main::checkbox('CHB_PILOT', $x, 21);
    $x += 30;
    for my $b (['BTN_PLAY', '>'], ['BTN_PAUSE', '||'], ['BTN_GOTOSTART', '|<'], ['BTN_GOTOEND', '>|'],
               ['BTN_KEYPREV', '<k'], ['BTN_KEYNEXT', 'k>'], ['BTN_PREVFRAME', '<'], ['BTN_NEXTFRAME', '>'],
               ['BTN_CAPTURECAMERA', 'Cam'], ['BTN_REMOVEKEY', 'Del'], ['BTN_GOTOKEY', 'Go'],
               ['BTN_PREVIEWKEY', 'View'], ['BTN_SEQPREV', '<S']) {
        $s .= text_button($b->[0], $x, 24, 32, $b->[1]);
        $x += 34;
    }
    $s .= main::editbox('EDB_TT_SEQNOVAL', $x, 23, 30);
    $x += 32;
    for my $b (['BTN_SEQNEXT', 'S>'], ['BTN_SEQADD', '+S'], ['BTN_SEQREM', '-S'], ['BTN_EXTENDPANEL', 'Paths']) {
        $s .= text_button($b->[0], $x, 24, 36, $b->[1]);
        $x += 38;
    }
    for my $r (0 .. 6) {
        my $y = 18 * $r + 57;
        $s .= main::editbox("EDB_CAMPARAM$r", 3, $y, 108) . main::holder("SPR_ROW$r", 113, $y, 683, 16, "0.7\t0.7\t0.7");
    }
    $s .= main::scrollbar('SCR_CAMPARAM', 800, 57, 126);
    $s .= main::holder('SPR_MAINBLOCK0', 113, 57, 683, 126, "0.1\t0.09\t0.08")
        . main::holder('SPR_MAINBLOCK1', 3, 57, 108, 126, "0.1\t0.09\t0.08");
    for my $m (['STARTTIME', "0.4\t0.8\t0.4"], ['CURRENTTIME', "1\t0.85\t0.3"], ['ENDTIME', "0.8\t0.4\t0.4"]) {
        $s .= main::button("BTN_$m->[0]", 108, 50, 10, 8) . main::holder("SPR_$m->[0]", 113, 57, 1, 126, $m->[1]);
    }
    $s .= key_marker('BTN_KEYPROTO', 113, 59);
    $s .= dynamic_range('DRSCR_KEYFRAMES', 113, 184, 683, 10);
    $s .= main::editbox('EDB_BT_LMARGIN', 113, 196, 70) . main::editbox('EDB_BT_TEND', 420, 196, 70)
        . main::editbox('EDB_BT_RMARGIN', 726, 196, 70);
    $s .= main::editbox('EDB_TT_CURTIMEVAL', 200, 196, 60) . main::editbox('EDB_TT_TOTTIMEVAL', 264, 196, 60)
        . main::editbox('EDB_TT_CURFRAMEVAL', 328, 196, 60);
    # The key box.
    $s .= main::editbox('EDB_SK_TIMECAP', 820, 24, 64) . main::editbox('EDB_SK_TIMEVAL', 886, 24, 200)
        . main::editbox('EDB_SK_VALUECAP', 820, 46, 64) . main::editbox('EDB_SK_VALUEVAL', 886, 46, 200)
        . main::editbox('EDB_SK_EASEINCAP', 820, 68, 64) . combo('COM_SK_EASEINVAL', 886, 68, 140, rows => 2, members => ['Auto', 'Linear'])
        . main::editbox('EDB_SK_EASEOUTCAP', 820, 90, 64) . combo('COM_SK_EASEOUTVAL', 886, 90, 140, rows => 2, members => ['Auto', 'Linear'])
        . combo('COM_SK_EVENTS', 886, 68, 140, rows => 6)
        . combo('COM_SK_EVENT_TYPE', 886, 90, 140, rows => 3, members => ['Sound', 'Dialogue', 'Character'])
        . text_button('BTN_EVENT_ADD', 1030, 68, 28, '+') . text_button('BTN_EVENT_DEL', 1060, 68, 28, '-')
        . main::editbox('EDB_SK_OBJECTCAP', 820, 112, 64) . combo('COM_SK_EVENT_OBJECT', 886, 112, 200, rows => 8)
        . main::editbox('EDB_SK_DIALOGUE', 886, 112, 170) . text_button('BTN_ADDFILE', 1060, 112, 28, '...')
        . main::editbox('EDB_SK_ACTIONCAP', 820, 150, 64) . combo('COM_SK_EVENT_ACTION', 886, 150, 200, rows => 10)
        . main::editbox('EDB_SK_EVENT_VALCAP1', 820, 172, 64) . main::editbox('EDB_SK_EVENT_VAL1', 886, 172, 200)
        . combo('COM_SK_EVENT_VAL1', 886, 194, 200, rows => 4)
        . main::editbox('EDB_SK_PARAMETERCAP', 820, 194, 64) . main::editbox('EDB_SK_PARAMETER', 886, 128, 200);
    # The path group (shown by BTN_EXTENDPANEL).
    $s .= main::frame3x3('S3H_TOOLS_PATH_LIST', 3, 215, 300, 262, "0.16\t0.14\t0.12")
        . text_button('BTN_ADD_PATH', 13, 220, 30, '+') . text_button('BTN_DELETE_PATH', 45, 220, 30, '-')
        . main::editbox('EDB_CAPTION_PATH_LIST', 3, 257, 120) . main::listbox('LSB_PATH_LIST', 3, 276, 280, 140)
        . main::editbox('EDB_CAPTION_PATH_SORT', 3, 421, 66) . combo('COM_PATH_SORT', 72, 421, 160, rows => 6)
        . main::editbox('EDB_CAPTION_START_TIME', 3, 440, 66) . main::editbox('EDB_START_TIME', 73, 440, 100)
        . main::editbox('EDB_CAPTION_DURATION', 3, 459, 66) . main::editbox('EDB_DURATION', 73, 459, 100);
    return $s;
}

sub thirds {
    my $s = '';
    for my $k (qw(SPR_THIRD_V0 SPR_THIRD_V1 SPR_THIRD_H0 SPR_THIRD_H1)) {
        $s .= main::holder($k, 0, 0, 1, 1, "1\t1\t1");
    }
    return $s . key_marker('BTN_KEYMARKER', 0, 0);
}

sub paths {
    return main::listbox('LSB_PATHS', 3, 24, 270, 180) . text_button('BTN_ADD_PATH_TO_SHIP', 30, 224, 200, 'Add path');
}

sub extras {
    return (1 => \&thirds, 44 => \&timeline, 56 => \&paths);
}

1;
