/* Editor panel 3 (Toolbar), written by tools/make-editor-panels.pl */
KeyName:	PNL_EDITOR_TOOLBAR
Position:	0	0
Size:	1920	42
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS0
	Position:	0	0
	Size:	1920	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.16	0.14	0.12
	}
}
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS1
	Position:	0	0
	Size:	243	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.24	0.2	0.16
	}
}
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS2
	Position:	243	0
	Size:	147	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.2	0.17	0.14
	}
}
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS4
	Position:	390	0
	Size:	160	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.26	0.22	0.16
	}
}
Sprite3x3Holder:	{
	KeyName:	S3H_TOOLS3
	Position:	565	0
	Size:	403	42
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	4	0	4
		Scale:	1	1
		Color:	0.22	0.19	0.15
	}
}
Button:	{
	KeyName:	BTN_LEVEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLY
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_MODEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_MATERIAL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PARTICLE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_BEAM
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_FLARE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ACTOR
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLY_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLY_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLY_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLY_SAVECOMPRESS
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LOADMODEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	0	32
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	0	32
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	0	32
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SAVEMODEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SAVECOMPRESSMODEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SAVECOLISIONMODEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_OVERWRITE_MODEL_AND_LOD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_MATERIAL_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_MATERIAL_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_MATERIAL_SAVECOMPRESSED
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_SAVECOM
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_IMPORT_BLEND
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_EDITBLEND
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ANIMATION_SYSTEM
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PARTICLE_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PARTICLE_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PARTICLE_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	32	64
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	32	64
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	32	64
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_BEAM_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_BEAM_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_BEAM_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_AMB_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_AMB_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_AMB_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_AMB_SAVECOMPRESS
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_AMB_CUBEMAP
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_SAVECOMPRESS
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_ADDTURRET
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_DELTURRET
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_PROPTURRET
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_THRUSTER_DISPLAY
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	64	96
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	64	96
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	64	96
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHIP_HITPOINTS_SHOW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LEVEL_NEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LEVEL_LOAD
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LEVEL_SAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LEVEL_SAVE_COMPRESSED
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PLAY_LEVEL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_RUN_GAME
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LEVEL_PROPERTIES
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_ASSEMBLYSCALE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	256	288	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_TOOLS
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	288	320	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_CUTSCENE_EDITOR
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	320	352	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PROJECTPARAM
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	352	384	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_OBJECT_MANIPULATION
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	384	416	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_PROJECT_PACKER
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	416	448	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_CAMERATOCENTER
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	448	480	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_RELOADMATERIAL
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	96	128
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	96	128
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	480	512	96	128
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_FONTRENDER
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	0	32	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_LOCKIT
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	32	64	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_VIEW
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	64	96	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_POSTPROCESSING
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	96	128	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_HELP
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	128	160	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_SHOCKWAVE
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	160	192	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_FORCEFEEDBACK
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	192	224	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
Button:	{
	KeyName:	BTN_EXPLOSIONS
	Type:	1
	Position:	0	5
	Size:	32	32
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	128	160
		Scale:	1	1
		Color:	0.85	0.8	0.7
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	128	160
		Scale:	1	1
		Color:	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI_QE.dds
		SourceRect:	224	256	128	160
		Scale:	1	1
		Color:	0.6	0.55	0.5
	}
}
CheckBox:	{
	KeyName:	CHB_WAYPOINTS_SHOW
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_ANIMATION_PLAY
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_ANIMATION_BONES
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_ANIMATION_INITPOSE
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_SHIP_TURRETSHOW
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_SHIP_FPC_ACTIVE
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_BSHIELD
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_BOUNDSPHERE
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_BOUNDAABB
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_COLISIONMESH
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
CheckBox:	{
	KeyName:	CHB_HITMESH
	Position:	0	9
	Size:	24	24
	Button:	{
		Position:	0	0
		Size:	24	24
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.42	0.3	0.15
		}
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	24	0	24
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	16	0	16
		Trans:	4	4
		Scale:	1	1
		Color:	1	0.95	0.85
	}
}
EditBox:	{
	KeyName:	EDB_SHIP_THRUSTER_DISPLAY
	Type:	1
	Position:	574	15
	Size:	30	20
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	20
		Scale:	1	1
		Color:	0.2	0.15	0.1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		Trans:	4	3
		Width:	22
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	2	0	14
		Trans:	4	3
		Scale:	1	1
		Color:	0.95	0.82	0.55
	}
}
