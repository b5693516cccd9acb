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
    CHC_COUNT_RESERVED = 128                   // room for the option container's full list
};
