/* Editor panel 0 (Scene overlay), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_SCENE_OVERLAY
Position:	0	0
Size:	64	64
