#pragma once

// Shared by the version block and the driver's identity.

#define CVM7218X_VERSION 1, 0, 5, 0
#define CVM7218X_REVISION "1.0.5.0"
#define CVM7218X_IDENTIFIER "CvM7218x"
#define CVM7218X_VENDOR "Corvane Technologies"
#define CVM7218X_DESCRIPTION "IVI driver for the Corvane M7218A Digital Source/Multimeter Combo"
