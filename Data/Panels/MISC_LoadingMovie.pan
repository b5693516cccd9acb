/* The loading screen shown over a movie: the picture of the movie frame */
KeyName:	PNL_LOADINGMOVIE
Size:	1920	1080
SpriteHolder:	{
	KeyName:	SPR_LoadingMovie
	Size:	1920	1080
	Sprite:	{
		MovieTexture:	Intro
		SourceRect:	0	1920	0	1080
	}
}
