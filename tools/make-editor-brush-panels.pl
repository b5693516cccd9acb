#!/usr/bin/perl
# Writes the in-game map editor's foliage brush panel (68), its model list's pop-up (70),
# the resource brush panel (69) and the new map panel (71) as Data/Panels/GAME_Panel68.pan,
# ...69, ...70 and ...71. The code places the rows; captions are edit boxes used as labels,
# their texts the EDITOR_FOLIAGE_*, EDITOR_RESOURCE_* and EDITOR_NEWMAP_* keys.
# Run from the repository root: perl tools/make-editor-brush-panels.pl
use strict;
use warnings;
use File::Basename qw(dirname);
use lib dirname(__FILE__);
use PanelFiles qw(edit button combo list_box row_picture row_text editor_head write_panel);

# The model list: rows of 34, a 32 x 32 picture (a 128 x 128 icon at a quarter) and the name.
sub model_list {
    my ($key, $x, $y, $lw, $rows) = @_;
    return list_box($key, $x, $y, $lw, $rows, 34, row_picture("1\t1") . row_text(40, 9, $lw - 60));
}

# The editor window's head: caption, status bar, minimise and close.
sub head {
    my ($id, $w, $h, $caption, $comment) = @_;
    return "/* Panel $id: $comment, written by tools/make-editor-brush-panels.pl */\n"
         . editor_head($id, $w, $h, 1620, 120, $caption);
}

# 68: the foliage brush. The model list is 4 rows of 34 (L = 136).
{
    my $l = 136;
    my $p = head(68, 278, $l + 333, 'EDITOR_FOLIAGE_CAPTION', 'the foliage brush of the in-game editor');
    $p .= edit('EDB_CAPTION_BRUSH', 3, 23, 272, "TextKN:\tEDITOR_FOLIAGE_BRUSH");
    $p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 41, 76, "TextKN:\tEDITOR_FOLIAGE_SORT");
    $p .= combo('COM_BRUSH_SORT', 82, 41, 172);
    $p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 59, 76, "TextKN:\tEDITOR_FOLIAGE_SIZE");
    $p .= edit('EDB_BRUSH_SIZE', 82, 59, 172);
    $p .= button('BTN_BRUSH_SIZE', 256, 59, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 77, 76, "TextKN:\tEDITOR_FOLIAGE_DENSITY");
    $p .= edit('EDB_BRUSH_DENSITY', 82, 77, 172);
    $p .= button('BTN_BRUSH_DENSITY', 256, 77, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_MODELS', 3, 95, 272, "TextKN:\tEDITOR_FOLIAGE_MODELS");
    $p .= model_list('LSB_BRUSH_MODELS', 3, 113, 272, 4);
    $p .= button('BTN_ADD_MODEL_TO_LIST', 3, $l + 113, 16, 16, "Text:\t+");
    $p .= combo('COM_ADD_MODEL_TO_LIST', 21, $l + 113, 150);
    $p .= edit('EDB_ADD_MODEL_TO_LIST', 173, $l + 113, 100);
    $p .= edit('EDB_CAPTION_ACTIONS', 3, $l + 131, 272, "TextKN:\tEDITOR_FOLIAGE_ACTIONS");
    my $y = $l + 149;
    for my $b (['BTN_SAVE_FOLIAGE', 'SAVE'], ['BTN_CLEAR_FOLIAGE', 'CLEAR'], ['BTN_OPTIMIZE', 'OPTIMIZE'],
               ['BTN_LOAD_FOLIAGE', 'LOAD'], ['BTN_CLEAR_ROAD', 'CLEAR_ROAD']) {
        $p .= button($b->[0], 3, $y, 160, 16, "TextKN:\tEDITOR_FOLIAGE_$b->[1]");
        $y += 18;
    }
    write_panel(68, $p);
}

# 70: the model list's pop-up, six rows of which the code uses the first ("Delete").
{
    my $p = "/* Panel 70: the pop-up list of the foliage brush's models, written by tools/make-editor-brush-panels.pl */\n"
          . "KeyName:\tPNL_GAME70\nSize:\t120\t112\nPosition:\t0\t0\n"
          . "Window:\t{\n\tBorderStyle:\t4\n\tSize:\t120\t112\n\tColorA:\t0.55\t0.40\t0.18\n"
          . "\tColorB:\t0.10\t0.09\t0.08\n\tColorC:\t0.14\t0.12\t0.10\n\tColorD:\t0.30\t0.24\t0.16\n}\n";
    for my $i (0 .. 5) {
        $p .= button("BTN_POPUP_$i", 2, 2 + 18 * $i, 116, 16, "Text:\t-");
    }
    write_panel(70, $p);
}

# 69: the resource brush.
{
    my $p = head(69, 278, 207, 'EDITOR_RESOURCE_CAPTION', 'the resource brush of the in-game editor');
    $p .= edit('EDB_CAPTION_BRUSH', 3, 23, 272, "TextKN:\tEDITOR_RESOURCE_BRUSH");
    $p .= edit('EDB_CAPTION_BRUSH_SORT', 3, 41, 76, "TextKN:\tEDITOR_RESOURCE_SORT");
    $p .= edit('EDB_CAPTION_BRUSH_SIZE', 3, 59, 76, "TextKN:\tEDITOR_RESOURCE_SIZE");
    $p .= edit('EDB_BRUSH_SIZE', 82, 59, 172);
    $p .= button('BTN_BRUSH_SIZE', 256, 59, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_BRUSH_DENSITY', 3, 77, 76, "TextKN:\tEDITOR_RESOURCE_DENSITY");
    $p .= edit('EDB_BRUSH_DENSITY', 82, 77, 172);
    $p .= button('BTN_BRUSH_DENSITY', 256, 77, 18, 16, "Text:\t..");
    $p .= edit('EDB_CAPTION_TREE_SORT', 3, 77, 76, "Text:\tTreeSort");
    $p .= edit('EDB_CAPTION_ACTIONS', 3, 77, 272, "TextKN:\tEDITOR_RESOURCE_ACTIONS");
    $p .= button('BTN_SAVE_FOLIAGE', 3, 95, 160, 16, "TextKN:\tEDITOR_RESOURCE_SAVE");
    # The combo boxes last, so that an open list draws over the rows below it.
    $p .= combo('COM_TREE_SORT', 82, 77, 172);
    $p .= combo('COM_RESOURCE_QUANT', 82, 77, 172);
    $p .= combo('COM_PLANT_SORT', 82, 77, 172);
    $p .= combo('COM_RESOURCE_SORT', 82, 41, 172);
    write_panel(69, $p);
}

# 71: the new map.
{
    my $p = head(71, 278, 124, 'EDITOR_NEWMAP_CAPTION', 'the new map panel of the in-game editor');
    $p .= edit('EDB_CAPTION_MAP_NAME', 3, 30, 76, "TextKN:\tEDITOR_NEWMAP_NAME");
    $p .= edit('EDB_MAP_NAME', 82, 30, 192);
    $p .= button('BTN_OK', 3, 60, 120, 18, "TextKN:\tEDITOR_NEWMAP_OK");
    $p .= button('BTN_CANCEL', 154, 60, 120, 18, "TextKN:\tEDITOR_NEWMAP_CANCEL");
    write_panel(71, $p);
}
