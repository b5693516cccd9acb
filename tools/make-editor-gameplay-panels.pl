#!/usr/bin/perl
# Writes the in-game map editor's gameplay-object panels: Data/Panels/GAME_Panel61.pan (the sound
# emitter: sort, sound, key name, position, the child sort's sphere list and its switch),
# GAME_Panel65.pan (the path: key name, position, sort, render sort, colour, the point list,
# the selected point's position and speed, the faction and the four point modes) and
# GAME_Panel66.pan (the trigger: sort, key name, position and its two radii, with the sound
# emitter's control names, the sound and sphere rows kept hidden). The code places the rows
# and sizes the frames; captions are edit boxes used as labels, their texts the
# EDITOR_OBJECT_* keys. Run from the repository root: perl tools/make-editor-gameplay-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(sprite frame edit button radio text_block combo list_box row_text editor_head write_panel);

# A point mode radio button, 24 high, its caption centred.
sub mode_radio {
    my ($key, $x, $y, $rw, $caption) = @_;
    return radio($key, $x, $y, $rw, 24, text_block($caption, 0, 5, $rw, 'taCenter'));
}

sub checkbox {
    my ($key, $x, $y) = @_;
    return "CheckBox:\t{\n\tKeyName:\t$key\n\tPosition:\t$x\t$y\n\tSize:\t16\t16\n\tButton:\t{\n"
         . "\t\tPosition:\t0\t0\n\t\tSize:\t16\t16\n" . sprite(16, 16, "0.30\t0.26\t0.20", "\t\t")
         . sprite(16, 16, "0.55\t0.40\t0.18", "\t\t") . "\t}\n" . sprite(10, 10, "1\t0.95\t0.85", "\t", "3\t3") . "}\n";
}

sub caption { my ($key, $x, $y, $w, $kn) = @_; return edit($key, $x, $y, $w, "TextKN:\t$kn"); }

# A list of text rows, 16 pixels each.
sub text_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    return list_box($key, $x, $y, $lw, $rows, 16, row_text(3, 0, $lw - 6));
}

# A combo box whose rollover row shows the row text; @members are the rows the file gives it
# (none: the code fills it).
sub text_combo {
    my ($key, $x, $y, $cw, @members) = @_;
    return combo($key, $x, $y, $cw, rollover_text => 1, members => \@members);
}

# The window, its caption, strip and the minimise and close buttons.
sub window_head {
    my ($id, $w, $h, $x, $y, $kn, $what) = @_;
    return "/* Panel $id: $what, written by tools/make-editor-gameplay-panels.pl. The code places the\n"
         . "   rows and sizes the frame; the captions are edit boxes used as labels. */\n"
         . editor_head($id, $w, $h, $x, $y, $kn);
}

# The rows both the sound emitter and the trigger panel carry (the code places them).
sub emitter_rows {
    my ($sorts, @extra) = @_;
    my $p = caption('EDB_CAPTION_BASEPARAM', 3, 23, 272, 'EDITOR_OBJECT_BASEPARAM')
          . caption('EDB_CAPTION_SORT', 3, 41, 76, 'EDITOR_OBJECT_SORT') . edit('EDB_SORT', 82, 41, 192, $sorts)
          . caption('EDB_CAPTION_EMITTERSORT', 3, 59, 76, 'EDITOR_OBJECT_EMITTERSORT')
          . caption('EDB_CAPTION_SOUND', 3, 77, 76, 'EDITOR_OBJECT_SOUND')
          . caption('EDB_CAPTION_KEYNAME', 3, 95, 76, 'EDITOR_OBJECT_KEYNAME') . edit('EDB_KEYNAME', 82, 95, 192)
          . caption('EDB_CAPTION_TRANSFORM', 3, 113, 272, 'EDITOR_OBJECT_TRANSFORM')
          . caption('EDB_CAPTION_POSITION', 3, 131, 76, 'EDITOR_OBJECT_POSITION') . edit('EDB_POSITION', 82, 131, 192)
          . caption('EDB_CAPTION_ROTATION', 3, 149, 76, 'EDITOR_OBJECT_ROTATION') . edit('EDB_ROTATION', 82, 149, 192)
          . join('', @extra)
          . caption('EDB_CAPTION_ADDITIONAL', 3, 149, 272, 'EDITOR_OBJECT_ADDITIONAL')
          . caption('EDB_CAPTION_SPHERE_LIST', 3, 167, 216, 'EDITOR_OBJECT_SPHERES') . checkbox('CHB_ADD_SPHERE', 221, 168)
          . button('BTN_ADD_SPHERE', 245, 170, 12, 12, "Text:\t+") . button('BTN_DELETE_SPHERE', 259, 170, 12, 12, "Text:\t-")
          . text_list('LSB_SPHERE_LIST', 3, 185, 272, 6);
    # The combo boxes last, so that their open lists lie over the rows below them.
    return $p . text_combo('COM_SOUND', 82, 77, 192) . text_combo('COM_EMITTERSORT', 82, 59, 192);
}

my $emitter = window_head(61, 278, 153, 1620, 420, 'EDITOR_OBJECT_EMITTER_CAPTION', 'the sound emitter') . emitter_rows("Text:\tSoundEmitter");
write_panel(61, $emitter);

my $trigger = window_head(66, 278, 171, 1620, 420, 'EDITOR_OBJECT_TRIGGER_CAPTION', 'the trigger')
    . emitter_rows("TextKN:\tEDITOR_OBJECT_TRIGGER",
                   caption('EDB_CAPTION_RADIUS1', 3, 131, 76, 'EDITOR_OBJECT_RADIUS1'), edit('EDB_RADIUS1', 82, 131, 192),
                   caption('EDB_CAPTION_RADIUS2', 3, 149, 76, 'EDITOR_OBJECT_RADIUS2'), edit('EDB_RADIUS2', 82, 149, 192));
write_panel(66, $trigger);

my $rows = 8;
my $h = 16 * $rows;
my $path = window_head(65, 392, $h + 232, 1500, 300, 'EDITOR_OBJECT_PATH_CAPTION', 'the path points')
    . caption('EDB_CAPTION_KEYNAME', 3, 24, 136, 'EDITOR_OBJECT_KEYNAME') . edit('EDB_KEYNAME', 143, 24, 246)
    . caption('EDB_CAPTION_POSITION', 3, 42, 136, 'EDITOR_OBJECT_POSITION') . edit('EDB_POSITION', 143, 42, 246)
    . caption('EDB_CAPTION_PATHSORT', 3, 60, 136, 'EDITOR_OBJECT_PATHSORT')
    . caption('EDB_CAPTION_BASEPATHSORT', 3, 78, 136, 'EDITOR_OBJECT_BASEPATHSORT')
    . caption('EDB_CAPTION_COLOR', 3, 96, 136, 'EDITOR_OBJECT_COLOR') . edit('EDB_COLOR', 143, 96, 224)
    . button('BTN_COLOR', 371, 96, 18, 16)
    . caption('EDB_CAPTION_PATHPOINTS', 3, 114, 386, 'EDITOR_OBJECT_PATHPOINTS') . text_list('LSB_PATH_POINTS', 3, 132, 386, $rows)
    . caption('EDB_CAPTION_POINT_POSITION', 3, $h + 132, 136, 'EDITOR_OBJECT_POINT_POSITION') . edit('EDB_POINT_POSITION', 143, $h + 132, 246)
    . caption('EDB_CAPTION_POINT_SPEED', 3, $h + 150, 136, 'EDITOR_OBJECT_POINT_SPEED') . edit('EDB_POINT_SPEED', 143, $h + 150, 246)
    . caption('EDB_CAPTION_FACTION', 3, $h + 168, 136, 'EDITOR_OBJECT_FACTION')
    . frame('S33_BCKGROUND', 3, $h + 187, 386, 34)
    . mode_radio('CHB_POINT_SELECT', 12, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_SELECT")
    . mode_radio('CHB_POINT_ADD', 44, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_ADD")
    . mode_radio('CHB_POINT_DELETE', 76, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_DELETE")
    . mode_radio('CHB_POINT_INSERT', 108, $h + 192, 30, "TextKN:\tEDITOR_OBJECT_POINT_INSERT")
    . button('BTN_POINT_RECALC', 140, $h + 192, 30, 24, "TextKN:\tEDITOR_OBJECT_POINT_RECALC")
    . text_combo('COM_FACTION', 143, $h + 168, 246)
    . text_combo('COM_BASEPATHSORT', 143, 78, 246, 'Straight', 'Curve')
    . text_combo('COM_PATHSORT', 143, 60, 246, 'Closed', 'Open', 'Ship', 'Cutscene');
write_panel(65, $path);
