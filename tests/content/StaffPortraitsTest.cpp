// Every special employee of the shipped table has its figure and its portrait drawn from it: the portrait is a file
// of its own, the employee's icon is that same picture, the figure wears the accent of a known area, and no two
// figures sit for their portraits in one pose.

#include "ShippedContent.h"
#include "content/people/Portraits.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Library;
using engine::Resources;
using engine::ui::Sprite;
namespace people = content::people;

using StaffPortraits = ShippedContent;

TEST_F(StaffPortraits, EveryEmployeeHasItsFigureAndAPortraitDrawnFromIt)
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    ASSERT_FALSE(employees.empty());
    for (const auto& [id, employee] : employees) {
        SCOPED_TRACE(id);
        const int n = people::StaffFigureNumber(employee->Model);
        ASSERT_GT(n, 0) << employee->Model;
        EXPECT_TRUE(Resources::HasTemplate(people::StaffFigurePath(n)));
        EXPECT_TRUE(people::AreaAccent(employee->AreaId).has_value()) << employee->AreaId;
        EXPECT_EQ(people::StaffAccent(n), people::AreaAccent(employee->AreaId));
        EXPECT_TRUE(Resources::FindFile(employee->GetRoleBusts() + ".png").has_value());
        const auto bust = Library<Sprite>::Get(employee->GetRoleBusts());
        ASSERT_TRUE(bust);
        EXPECT_EQ(Library<Sprite>::Get(employee->GetIcon()), bust);
    }
}

TEST_F(StaffPortraits, NoTwoFiguresShareAPose)
{
    auto key = [](const people::Pose& p) {
        return std::vector<float>{p.drop,    p.lean,   p.twist,  p.nod,  p.armL, p.armR, p.spreadL,
                                  p.spreadR, p.elbowL, p.elbowR, p.legL, p.legR, p.bob,  p.tilt};
    };
    std::vector<std::vector<float>> seen;
    for (int n = 1; n <= people::StaffFigures; ++n) {
        const auto pose = key(people::PortraitPose(n));
        for (size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(pose, seen[other]) << "figures " << other + 1 << " and " << n;
        seen.push_back(pose);
    }
}

TEST(StaffFigureNumbers, ReadOnlyTheStaffFiguresNames)
{
    const std::pair<const char*, int> cases[] = {
        {"role_employee_01", 1},
        {"role_employee_22", 22},
        {"role_employee_23", 0},
        {"role_employee_00", 0},
        {"role_employee_", 0},
        {"role_gongren_001", 0},
        {"", 0},
    };
    for (const auto& [model, n] : cases)
        EXPECT_EQ(people::StaffFigureNumber(model), n) << model;
}

} // namespace
