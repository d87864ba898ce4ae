#pragma once

#include <string>
#include <vector>

#include "platform/json/Record.h"

namespace moonvale {

/// Names a player's worth to advertisers; the value of the remote key "ad_segments_config".
struct AdSegmentsConfig {
    struct Segment {
        std::string name;
        float maxValue = 0;

        BOOST_DESCRIBE_CLASS(Segment, (), (name, maxValue), (), ())
    };

    bool enabled = false;
    std::vector<Segment> segments;
    std::string lastSegmentName;

    static AdSegmentsConfig GetDefault() {
        return {true,
                {{"Low1", 2.99F},
                 {"Low2", 4.99F},
                 {"Low3", 6.99F},
                 {"Med1", 10.99F},
                 {"Med2", 15.99F},
                 {"Med3", 20.99F},
                 {"High1", 30.99F},
                 {"High2", 49.99F},
                 {"High3", 99.99F}},
                "Huge"};
    }

    /// The lowest segment that holds the value, in whatever order they are listed.
    std::string GetSegment(float value) const {
        const Segment* lowest = nullptr;
        for (const auto& segment : segments)
            if (value <= segment.maxValue && (!lowest || segment.maxValue < lowest->maxValue))
                lowest = &segment;
        return lowest ? lowest->name : lastSegmentName;
    }
};
BOOST_DESCRIBE_STRUCT(AdSegmentsConfig, (), (enabled, segments, lastSegmentName))

}  // namespace moonvale
