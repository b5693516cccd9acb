/* Panel 28: the trade window, written by tools/make-hud-panels.pl. Its two tabs share the
   headers; the "_0" controls are row 0 of the sell/buy list and of the deal rows, which the
   code clones into twelve rows each and places, as it places the totals and the deal lines. */
KeyName:	PNL_TRADE
Position:	400	120
Size:	746	687
Sprite3x3Holder:	{
	KeyName:	SP3_BACKGROUND
	Position:	0	0
	Size:	746	687
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
SpriteHolder:	{
	KeyName:	SPR_BACKGROUND
	Position:	8	8
	Size:	730	671
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	730	0	671
		Scale:	1	1
		Color:	0.14	0.11	0.08
	}
}
Label:	{
	KeyName:	LAB_TITLE
	Position:	24	12
	Size:	300	24
	Text:	{
		TextKN:	CAP_TRADE
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CLOSE
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	710	10
	Size:	26	26
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	26	0	26
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	x
		Trans:	0	6
		Width:	26
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_SELL_BUY
	Type:	1
	GroopIndex:	1
	Position:	23	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_SellBuy
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
RadioButton:	{
	KeyName:	RBT_TRADE_DEALS
	Type:	1
	GroopIndex:	1
	Position:	243	43
	Size:	200	30
	Button:	{
		Position:	0	0
		Size:	200	30
		Sound:	{
			Click:	main_menu_smallclick
		}
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	30
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Text:	{
		TextKN:	CAP_TradeDeals
		Trans:	0	6
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_COIN_NO
	Position:	32	74
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_HEADER_BACK
	Position:	23	102
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_ITEM_NAME
	Position:	32	105
	Size:	200	24
	Text:	{
		TextKN:	CAP_Resources
		Width:	200
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_QUANTITY
	Position:	247	105
	Size:	120	24
	Text:	{
		TextKN:	CAP_Quantity
		Width:	120
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_PRICE
	Position:	377	105
	Size:	90	24
	Text:	{
		TextKN:	price
		Width:	90
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_FEE
	Position:	476	105
	Size:	70	24
	Text:	{
		TextKN:	fee
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_BUY_SELL
	Position:	581	105
	Size:	110	24
	Text:	{
		TextKN:	buySell
		Width:	110
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_0
	Position:	23	165
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_1
	Position:	23	221
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_2
	Position:	23	277
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_3
	Position:	23	333
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_4
	Position:	23	389
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
SpriteHolder:	{
	KeyName:	SPR_LIST_BACK_5
	Position:	23	445
	Size:	680	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	680	0	28
		Scale:	1	1
		Color:	0.18	0.14	0.1
	}
}
Slider:	{
	KeyName:	SLD_ITEM_BAR
	Position:	703	137
	Size:	12	336
	SliderWidth:	16
	Button:	{
		Position:	0	0
		Size:	12	16
		Sprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	12	0	16
			Scale:	1	1
			Color:	0.66	0.48	0.22
		}
	}
}
/* Row 0 of the sell/buy list */
SpriteHolder:	{
	KeyName:	SPR_ITEM_ICON_0
	Position:	34	139
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_BAN_ICON_0
	Position:	220	139
	Size:	20	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	20	0	20
		Scale:	1	1
		Color:	0.8	0.15	0.1
	}
}
Label:	{
	KeyName:	LAB_ITEM_NAME_0
	Position:	64	137
	Size:	150	24
	Text:	{
		Text:	-
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_QUANTITY_0
	Position:	248	137
	Size:	100	24
	Text:	{
		Text:	-
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_PRICE_0
	Position:	378	137
	Size:	80	24
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_ITEM_FEE_0
	Position:	476	137
	Size:	70	24
	Text:	{
		Text:	-
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_QUANTITY_0
	Type:	1
	Position:	582	136
	Size:	80	24
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	78	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Text:	{
		Trans:	4	2
		Width:	76
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	18
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_PLUS_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	556	136
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_LIMIT_MINUS_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	667	136
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
/* Row 0 of the deals */
SpriteHolder:	{
	KeyName:	SPR_AUTOTRADE_ITEM_ICON_0
	Position:	34	139
	Size:	24	24
	Sprite:	{
		Texture:	Data\Textures\GUI\ResourceIcons.dds
		SourceRect:	0	24	0	24
		Scale:	1	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_AUTOTRADE_BAN_ICON_0
	Position:	220	139
	Size:	20	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	20	0	20
		Scale:	1	1
		Color:	0.8	0.15	0.1
	}
}
Label:	{
	KeyName:	LAB_AUTOTRADE_ITEM_NAME_0
	Position:	64	137
	Size:	150	24
	Text:	{
		Text:	-
		Width:	150
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AUTOTRADE_ITEM_QUANTITY_0
	Position:	248	137
	Size:	100	24
	Text:	{
		Text:	-
		Width:	100
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AUTOTRADE_ITEM_PRICE_0
	Position:	378	137
	Size:	80	24
	Text:	{
		Text:	-
		Width:	80
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_AUTOTRADE_ITEM_FEE_0
	Position:	476	137
	Size:	70	24
	Text:	{
		Text:	-
		Width:	70
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
EditBox:	{
	KeyName:	EDB_AUTOTRADE_QUANTITY_0
	Type:	1
	Position:	582	136
	Size:	80	24
	TextSort:	0
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	78	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	24
		Scale:	1	1
		Color:	0.3	0.25	0.18
	}
	Text:	{
		Trans:	4	2
		Width:	76
		Font:	0
		Color:	1	1	1	1
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	1	0	18
		Scale:	1	1
		Color:	1	1	1
	}
}
Button:	{
	KeyName:	BTN_AUTOTRADE_LIMIT_PLUS_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	556	136
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	+
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_AUTOTRADE_LIMIT_MINUS_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	667	136
	Size:	22	22
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	22	0	22
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	-
		Trans:	0	4
		Width:	22
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_AUTOTRADE_SORT_0
	Type:	1
	Sound:	{
		Click:	main_menu_smallclick
	}
	Position:	694	136
	Size:	28	29
	Sprite:	{
		Texture:	Data\Textures\GUI\TradeModeCells.dds
		SourceRect:	378	406	510	539
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\TradeModeCells.dds
		SourceRect:	406	434	510	539
		Scale:	1	1
	}
	Sprite:	{
		Texture:	Data\Textures\GUI\TradeModeCells.dds
		SourceRect:	378	406	510	539
		Scale:	1	1
	}
}
Button:	{
	KeyName:	BTN_AUTOTRADE_DROPDOWN_0
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	64	142
	Size:	150	20
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	20
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	20
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	150	0	20
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		Text:	...
		Trans:	0	2
		Width:	150
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_QUANTITY_TOTAL
	Position:	34	481
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_DEAL_NO
	Position:	34	481
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_DEAL_CAP
	Position:	34	509
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_DEAL_PERIOD
	Position:	34	537
	Size:	300	24
	Text:	{
		Text:	-
		Width:	300
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_BUY
	Position:	525	481
	Size:	160	24
	Text:	{
		TextKN:	CAP_TradeBuy
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_BUY_VAL
	Position:	694	481
	Size:	50	24
	Text:	{
		Text:	0
		Width:	50
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_SELL
	Position:	525	509
	Size:	160	24
	Text:	{
		TextKN:	CAP_TradeSell
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_SELL_VAL
	Position:	694	509
	Size:	50	24
	Text:	{
		Text:	0
		Width:	50
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_FEE
	Position:	525	537
	Size:	160	24
	Text:	{
		Text:	-
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_FEE_VAL
	Position:	694	537
	Size:	50	24
	Text:	{
		Text:	0
		Width:	50
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
SpriteHolder:	{
	KeyName:	SPR_TRADE_TOTAL_BCKG
	Position:	521	564
	Size:	210	28
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	210	0	28
		Scale:	1	1
		Color:	0.22	0.19	0.14
	}
}
Label:	{
	KeyName:	LAB_TRADE_TOTAL
	Position:	525	565
	Size:	160	24
	Text:	{
		TextKN:	CAP_TradeTotal
		Width:	160
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Label:	{
	KeyName:	LAB_TRADE_TOTAL_VAL
	Position:	694	565
	Size:	50	24
	Text:	{
		Text:	0
		Width:	50
		Font:	0
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_ACCEPT
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	119	603
	Size:	200	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	CAP_AcceptTrade
		Trans:	0	8
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
Button:	{
	KeyName:	BTN_CANCEL
	Type:	1
	Sound:	{
		Rollover:	main_menu_rollover
		Click:	main_menu_smallclick
	}
	Position:	415	603
	Size:	200	40
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.42	0.3	0.15
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.66	0.48	0.22
	}
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	200	0	40
		Scale:	1	1
		Color:	0.22	0.2	0.18
	}
	Text:	{
		TextKN:	BTN_CANCEL
		Trans:	0	8
		Width:	200
		Align:	taCenter
		Color:	1	0.95	0.85	1
	}
}
/* The resource list of a deal slot, placed at its row by the code */
SpriteHolder:	{
	KeyName:	SPR_DROPDOWN_BACKGROUND
	Position:	43	222
	Size:	292	128
	Sprite:	{
		Texture:	MorvaData\Textures\White.dds
		SourceRect:	0	292	0	128
		Scale:	1	1
		Color:	0.1	0.08	0.06
	}
}
Sprite3x3Holder:	{
	KeyName:	SP3_DROPDOWN_FRAME
	Position:	42	221
	Size:	294	130
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	0	16
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	16	32
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	0	16	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	16	32	32	48
	}
	Sprite:	{
		Texture:	MorvaData\Textures\GUI\GuiAtlas.dds
		SourceRect:	32	48	32	48
	}
}
ListBox:	{
	KeyName:	LSB_DROPDOWN_LIST
	Position:	46	221
	Size:	268	128
	ListCellNo:	4
	ListCellOffset:	32
	ScrollBarShowOnlyIfNeeded:	1
	ScrollBar:	{
		Position:	270	0
		Size:	16	128
		SliderWidth:	16
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	16
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	16
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
		Button:	{
			Size:	16	12
			Sprite:	{
				Texture:	MorvaData\Textures\White.dds
				SourceRect:	0	16	0	12
				Scale:	1	1
				Color:	0.66	0.48	0.22
			}
		}
	}
	ListCell:	{
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.18	0.14	0.1
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	ROLLOVER
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.3	0.22	0.12
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
		Sort:	SELECT
		Size:	268	30
		StaticSprite:	{
			Texture:	MorvaData\Textures\White.dds
			SourceRect:	0	268	0	30
			Scale:	1	1
			Color:	0.55	0.4	0.18
		}
		Sprite:	{
			Texture:	Data\Textures\GUI\ResourceIcons.dds
			SourceRect:	0	24	0	24
			Trans:	4	3
			Scale:	1	1
		}
		Text:	{
			Text:	-
			Trans:	36	8
			Width:	220
		}
		Text:	{
			Text:	-
			Trans:	258	8
			Width:	8
		}
	}
}
