#pragma once
// Indexes of the check options the engine reads as one byte each from the root
// object's option flags. The option container fills them from the configuration.

enum ECheckOption : int {
    CHC_DISCORD = 0,
    CHC_RUNGAMEINBACKGROUND,
    CHC_HARDVERS_CURSOR,
    CHC_SWITCHTOBESTADAPTER,
    CHC_CHEATSENABLED,
    CHC_MAPEDITOR,
    CHC_MUTEWHENPAUSED,
    CHC_DXDEVICE,                              // 1: the device and swap chain are made together
    CHC_CAMERASHAKE,
    CHC_SHOWHINTS,
    CHC_SSAO,
    CHC_USE_LOD_DITHERING,
    CHC_SOFT_PARTICLES,
    CHC_SHADOWS,
    CHC_DEPTH_OF_FIELD,
    CHC_CHROMATIC_ABERRATION,
    CHC_FOG,
    CHC_SKYBOYNEBULAE_RENDER,
    CHC_COLOR_CORRECTION,
    CHC_LENSBLUR,
    CHC_CHATTER,
    CHC_INVERTMOUSE,
    CHC_INVERTMOUSEX,
    CHC_CENTRED_CROSSHAIR,
    CHC_INVERT_SHIPYAW,
    CHC_AUTOSAVE,
    CHC_INTROSKIP,
    CHC_MOUSEBUTTONSINVERTED,                  // left and right mouse buttons exchanged
    CHC_ACTIVEPAUSE,
    CHC_COLORINTERFACE,
    CHC_HUDMESSAGE,
    CHC_WORKSHOPSYNC,
    CHC_CAMERASMOOTH,
    CHC_DRAWFOLIAGE,
    CHC_SPACEDUSTWIND,
    CHC_PAUSEGAMEONCONTEXMENU,
    CHC_4KGAMEGUI,
    CHC_PAN_CAMERA_ON_EDGE,
    CHC_LOGFROMSCRIPT,
    CHC_ATMOSPHERIC_EFFECTS,
    CHC_SUBTITLEENABLED,
    CHC_COUNT_RESERVED = 128                   // room for the option container's full list
};
