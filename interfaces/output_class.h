#pragma once

#include "interfaces/ivi_dcpwr.h"

namespace cvm {

/// An output of the DC source. Only the driver creates one.
class CvM7218xOutput
    : public CInterfaceMap<COutputNode, ISupportErrorInfoImpl<CvM7218xOutput>, __IIviDCPwrOutput<CvM7218xOutput>>
{
public:
    using CInterfaceMap::CInterfaceMap;
};

} // namespace cvm
