#pragma once

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/src/FeatureData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class ZOLFeatCont : public ZOLIContainer
{
    ZOL_INLINE_CLASS(ZOLFeatCont, ZOLIContainer);

    void MakeCurrent() override;
    ZOLGeoFactory* GetGeoFactory() const override { return _GeoFactory.Get(); }
    ZOLTransactions& GetTransactions() override { return _Transactions; }
    ZOLISpecObject_var FindFeature(const ZOLUnicodeString& alias) const override;
    std::uint64_t GetRevision() const override { return _Revision; }
    std::uint64_t GetDataRevision() const override { return _DataRevision; }

    void Open(const ZOLFeatureType& partType);
    void Close();
    /// Null once it is closed.
    ZOLFeature* GetPart() const { return _Part.Get(); }
    bool IsClosed() const { return !_GeoFactory; }

    void Enter(ZOLFeature::Data& feature);
    void Leave(ZOLFeature::Data& feature);
    void Announce(const ZOLModelEvent& event);
    /// Announces a change of the data of the event's feature.
    void AnnounceDataChange(const ZOLModelEvent& event);
    /// A change of a feature's data that no view can show.
    void CountUnseenChange() { ++_DataRevision; }

    int PeekNumber(const char* stem) const;
    /// After an alias such as "Cylinder.3", given by whoever, new features of that stem are numbered from 4.
    void ReserveNumberOf(std::string_view alias);

private:
    ZOLGeoFactory_var _GeoFactory = MakeComponent<ZOLGeoFactory>();
    ZOLTransactions _Transactions;
    ZOLFeature_var _Part;
    std::vector<ZOLFeature::Data*> _Features; ///< in no order; each knows its slot
    std::map<std::string, int, std::less<>> _LastNumbers;
    std::uint64_t _Revision = 0;
    std::uint64_t _DataRevision = 0;
};

/// The part of a new document, with what it starts with.
void FurnishPart(ZOLFeatCont& container);
