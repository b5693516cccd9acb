#!/usr/bin/perl
# Writes Data/Panels/GAME_Panel67.pan, the in-game map editor's terrain brush panel: the
# four mode radio buttons (one group), the brush sort and shape combo boxes, the texture
# list (a picture cell of 48 x 48 and a text cell per row), the size and strength rows with
# their slider buttons, and the unbound save caption and button. The code places the
# rows; the captions are edit boxes used as labels, their texts the EDITOR_TERRAIN_* keys.
# Run from the repository root: perl tools/make-terrain-brush-panel.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(edit button radio text_block combo list_box row_picture row_text editor_head write_panel);

# A mode radio button, 30 high, its caption centred.
sub mode_radio {
    my ($key, $x, $y, $rw, $caption) = @_;
    return radio($key, $x, $y, $rw, 30, text_block($caption, 0, 8, $rw, 'taCenter'));
}

# The texture list: rows of 50, a 48 x 48 picture (a 128 x 128 texture at 0.375) and its name.
sub texture_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    return list_box($key, $x, $y, $lw, $rows, 50, row_picture("0.375\t0.375") . row_text(56, 17, $lw - 76));
}

my $p = "/* Panel 67: the terrain brush, written by tools/make-terrain-brush-panel.pl. The code places\n"
      . "   the rows of the sculpt and the paint layout; the captions are edit boxes used as labels. */\n";
$p .= editor_head(67, 278, 361, 1620, 120, 'EDITOR_TERRAIN_CAPTION');
$p .= mode_radio('CHB_HEIGHT_MAP', 3, 23, 30, "TextKN:\tEDITOR_TERRAIN_HEIGHT");
$p .= mode_radio('CHB_TEXTURE_PAINT', 35, 23, 30, "TextKN:\tEDITOR_TERRAIN_PAINT");
$p .= mode_radio('CHB_TERRAIN_SMOOTH', 67, 23, 30, "TextKN:\tEDITOR_TERRAIN_SMOOTH");
$p .= mode_radio('CHB_TERRAIN_NULL', 99, 23, 30, "TextKN:\tEDITOR_TERRAIN_NULL");
$p .= edit('EDB_CAPTION_BRUSH', 3, 55, 272, "TextKN:\tEDITOR_TERRAIN_BRUSH");
$p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 73, 76, "TextKN:\tEDITOR_TERRAIN_SORT");
$p .= combo('COM_BRUSH_SORT', 82, 73, 172);
$p .= edit('EDB_CAPTION_BRUSH_SHAPE', 3, 73, 76, "TextKN:\tEDITOR_TERRAIN_SHAPE");
$p .= combo('COM_BRUSH_SHAPE', 82, 73, 172);
$p .= texture_list('LSB_BRUSH_TEXTURE', 3, 91, 272, 3);
$p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 91, 76, "TextKN:\tEDITOR_TERRAIN_SIZE");
$p .= edit('EDB_BRUSH_SIZE', 82, 91, 172);
$p .= button('BTN_BRUSH_SIZE', 256, 91, 18, 16, "Text:\t..");
$p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 109, 76, "TextKN:\tEDITOR_TERRAIN_STRENGTH");
$p .= edit('EDB_BRUSH_DENSITY', 82, 109, 172);
$p .= button('BTN_BRUSH_DENSITY', 256, 109, 18, 16, "Text:\t..");
$p .= edit('EDB_CAPTION_ACTIONS', 3, 127, 272, "TextKN:\tEDITOR_TERRAIN_ACTIONS");
$p .= button('BTN_SAVE_DATA', 3, 145, 120, 18, "TextKN:\tEDITOR_TERRAIN_SAVE");

write_panel(67, $p);
