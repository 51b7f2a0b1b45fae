// Version conditions: bounds, ranges, kinds and subtypes, and condition trees.
#include "registry/Exp.h"
#include "registry/SubVer.h"
#include "registry/Ver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// As an unsigned number this is the largest there is, which explains how an unset version
// compares: above every real bound, so "9.0-*" accepts it and "*-<10.0" does not.
constexpr uint64_t kUnknown = ~uint64_t{0}; // -1
// Not the same as kUnknown: a condition with kAnySubtype accepts every subtype, one with kUnknown
// accepts only a subtype that is unset.
constexpr uint64_t kAnySubtype = Ver::kAnySubType;
constexpr uint64_t kAnyKind = Ver::kAnyType;

struct RangeCase
{
    const char* range;
    // Lets a version with both parts unset pass although the range would reject it.
    bool unknownMatches;
    uint64_t major;
    uint64_t minor;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RangeCase. The casts print an unset part as -1 instead of a 20-digit number.
void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << "'" << c.range << "'" << (c.unknownMatches ? " unknown matches" : "") << " with "
         << static_cast<int64_t>(c.major) << "." << static_cast<int64_t>(c.minor);
}

class VersionRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(VersionRange, AcceptsOrRejects)
{
    const RangeCase& c = GetParam();
    // The condition and the question both use kind 1 and the subtype is open, so the range and the
    // flag alone decide.
    const Ver condition(1, kAnySubtype, c.range, c.unknownMatches);
    EXPECT_EQ(condition.IsValid(1, kUnknown, c.major, c.minor), c.accepted);
    // The negation answers the opposite on every path.
    EXPECT_EQ((!condition).IsValid(1, kUnknown, c.major, c.minor), !c.accepted);
}

// A '>' right after the lower bound and a '<' right before the upper one exclude the bound itself.
// So "9.0>-10.0" rejects 9.0, accepts 9.1 and 10.0, and rejects 10.1. A '<' after the lower bound
// has no such meaning: "9.0<-*" accepts 9.0.
INSTANTIATE_TEST_SUITE_P(
    Bounds, VersionRange,
    ::testing::Values(RangeCase{"9.0-*", false, 8, 1, false}, RangeCase{"9.0-*", false, 9, 0, true},
                      RangeCase{"9.0-*", false, 12, 2, true}, RangeCase{"9.0-*", false, 8, 99, false},
                      // An unknown version lies above every real lower bound.
                      RangeCase{"9.0-*", false, kUnknown, kUnknown, true}, RangeCase{"*-<10.0", false, 9, 99, true},
                      RangeCase{"*-<10.0", false, 10, 0, false}, RangeCase{"*-<10.0", false, kUnknown, kUnknown, false},
                      RangeCase{"*-<10.0", true, kUnknown, kUnknown, true},
                      // Only both parts unknown count as an unknown version.
                      RangeCase{"*-<10.0", true, kUnknown, 0, false}, RangeCase{"9.0>-10.0", false, 9, 0, false},
                      RangeCase{"9.0>-10.0", false, 9, 1, true}, RangeCase{"9.0>-10.0", false, 10, 0, true},
                      RangeCase{"9.0>-10.0", false, 10, 1, false}, RangeCase{"9.0>-10.0", false, 11, 0, false},
                      RangeCase{"9.0>-10.0", false, 8, 5, false},
                      // Minors compare as numbers, not as text.
                      RangeCase{"9.5-9.10", false, 9, 7, true}, RangeCase{"9.5-9.10", false, 9, 10, true},
                      RangeCase{"9.5-9.10", false, 9, 11, false}, RangeCase{"9.5-9.10", false, 9, 4, false},
                      RangeCase{"9.5-<9.10", false, 9, 10, false},
                      // A bound without a point is open; no dash means every version.
                      RangeCase{"10-12", false, 1, 0, true}, RangeCase{"10-12", false, 99, 0, true},
                      RangeCase{"10.0", false, 1, 0, true}, RangeCase{"10.0", false, kUnknown, kUnknown, true},
                      RangeCase{"", false, 3, 3, true}, RangeCase{"5.0-", false, 5, 0, true},
                      RangeCase{"5.0-", false, 4, 9, false}, RangeCase{"5.0-", false, 500, 0, true},
                      RangeCase{"-5.0", false, 0, 0, true}, RangeCase{"-5.0", false, 5, 0, true},
                      RangeCase{"-5.0", false, 5, 1, false},
                      // A blank between the marker and the dash hides the marker.
                      RangeCase{"9.0> -10.0", false, 9, 0, true},
                      // Leading blanks of a number are skipped.
                      RangeCase{"8.0-< 9.0", false, 9, 0, false}, RangeCase{"8.0-< 9.0", false, 8, 9, true},
                      // Characters after the digits are ignored; no digits read as 0.
                      RangeCase{"9.0<-*", false, 9, 0, true}, RangeCase{"x.y-0.0", false, 0, 0, true},
                      RangeCase{"x.y-0.0", false, 0, 1, false}, RangeCase{"*-*", false, kUnknown, kUnknown, true}));

TEST(Ver, KindAndSubtype)
{
    const Ver oracle(1, kAnySubtype, "*-*");
    EXPECT_TRUE(oracle.IsValid(1, kUnknown, 12, 2));
    EXPECT_FALSE(oracle.IsValid(2, kUnknown, 12, 2));
    // operator! returns a new condition; the check of m_Negate below makes sure that the original
    // is left alone.
    const Ver notOracle = !oracle;
    EXPECT_TRUE(notOracle.IsValid(2, kUnknown, 12, 2));
    // The negation covers the whole answer, not just the range: another kind passes whatever its
    // subtype or version, even when both are unset.
    EXPECT_TRUE(notOracle.IsValid(2, 7, kUnknown, kUnknown));
    EXPECT_FALSE(notOracle.IsValid(1, kUnknown, 12, 2));
    EXPECT_FALSE(oracle.m_Negate);
    EXPECT_TRUE((!notOracle).IsValid(1, 3, 0, 0));

    // Here the unset subtype is itself the value asked for, so subtype 0 is refused, while the
    // kAnySubtype condition accepts 0 and 77.
    const Ver unknownSubtype(1, kUnknown, "*-*");
    EXPECT_TRUE(unknownSubtype.IsValid(1, kUnknown, 1, 0));
    EXPECT_FALSE(unknownSubtype.IsValid(1, 0, 1, 0));
    EXPECT_TRUE(oracle.IsValid(1, 0, 1, 0));
    EXPECT_TRUE(oracle.IsValid(1, 77, 1, 0));

    const Ver anyKind(kAnyKind, kAnySubtype, "9.0-*");
    EXPECT_TRUE(anyKind.IsValid(130, 4, 9, 0));
    EXPECT_TRUE(anyKind.IsValid(kUnknown, kUnknown, 9, 0));
    // An open kind does not open the range: 8.0 is still below 9.0.
    EXPECT_FALSE(anyKind.IsValid(5, 4, 8, 0));
}

TEST(Ver, SubVerAcceptsItsSubtypeOfEveryKind)
{
    // A SubVer is given no kind and fills in the open one, so a single condition serves subtype 3
    // of whatever kind is asked, including an unset kind.
    const SubVer condition(3, "*-*");
    EXPECT_EQ(condition.m_Type, kAnyKind);
    EXPECT_FALSE(condition.m_UnknownMatches);
    for (uint64_t kind : {uint64_t{0}, uint64_t{4}, uint64_t{130}, kUnknown}) {
        EXPECT_TRUE(condition.IsValid(kind, 3, 1, 0)) << kind;
        EXPECT_FALSE(condition.IsValid(kind, 2, 1, 0)) << kind;
    }
    const SubVer ranged(1, "15.0-*");
    // The subtype fits, but 12.5 lies below 15.0; both have to agree.
    EXPECT_FALSE(ranged.IsValid(4, 1, 12, 5));
    EXPECT_TRUE(ranged.IsValid(4, 1, 15, 0));
}

// Puts one fixed question to every expression: source kind 1 at 9.0, target kind 2 at 10.0, both
// without a subtype. The expected answers in the Exp tests depend on these numbers.
bool ask(const Exp& e, bool includeInactive = false)
{
    return e.IsValid(1, kUnknown, 9, 0, 2, kUnknown, 10, 0, includeInactive);
}

TEST(Exp, ConstantsAndActivity)
{
    EXPECT_TRUE(ask(Exp(Exp::OPER_TRUE)));
    EXPECT_FALSE(ask(Exp(Exp::OPER_FALSE)));
    // The second argument makes the node inactive. It then answers false whatever its operator,
    // unless the caller asks for inactive nodes too.
    const Exp inactiveTrue(Exp::OPER_TRUE, true);
    EXPECT_FALSE(ask(inactiveTrue));
    EXPECT_TRUE(ask(inactiveTrue, true));
    // The negation's operand is an active copy.
    EXPECT_FALSE(ask(!inactiveTrue));
    EXPECT_TRUE(ask(Exp(inactiveTrue))); // a plain copy is active
    // Activity is chosen anew for each copy through the second argument and is not taken from the
    // source.
    EXPECT_FALSE(ask(Exp(inactiveTrue, true)));
    EXPECT_TRUE(ask(Exp(inactiveTrue, true), true));
    // Only the asked node's activity counts.
    EXPECT_TRUE(ask(inactiveTrue || Exp(Exp::OPER_FALSE)));
    // Values outside the operators, above and below, answer false.
    EXPECT_FALSE(ask(Exp(static_cast<Exp::OPER>(6))));
    EXPECT_FALSE(ask(Exp(static_cast<Exp::OPER>(-1))));
}

TEST(Exp, NodesWithoutTheirPartsAnswerFalse)
{
    // A bare NOT is the telling case: the missing operand must not be read as false and turned
    // into true.
    for (Exp::OPER oper : {Exp::OPER_VER, Exp::OPER_NOT, Exp::OPER_AND, Exp::OPER_OR}) {
        EXPECT_FALSE(ask(Exp(oper))) << oper;
    }
}

TEST(Exp, LeafAsksSourceThenTarget)
{
    const Ver oracle(1, kAnySubtype, "*-*");
    const Ver mssql(2, kAnySubtype, "10.0-*");
    const Ver anything(kAnyKind, kAnySubtype, "*-*");
    // The first condition is asked about the source, 9.0 of kind 1, the second about the target,
    // 10.0 of kind 2. Both must accept.
    EXPECT_TRUE(ask(Exp(oracle, mssql)));
    EXPECT_FALSE(ask(Exp(mssql, anything))); // the source rejects: false whatever the target says
    // The source passes, but the target's 10.0 lies below 11.0.
    EXPECT_FALSE(ask(Exp(oracle, Ver(2, kAnySubtype, "11.0-*"))));
    EXPECT_FALSE(ask(Exp(oracle, mssql, true)));
}

TEST(Exp, TreeFollowsTheFormulaAndOwnsItsCopies)
{
    // The three bits run through all eight combinations. With bits = 5, a and c are true and b is
    // false, so (a || b) && !c is false.
    for (int bits = 0; bits < 8; ++bits) {
        const bool a = bits & 1, b = bits & 2, c = bits & 4;
        std::unique_ptr<Exp> tree;
        {
            // The asked source version is 9.0, so a lower bound of 99.0 never accepts it and "*-*"
            // always does. The target condition is open and leaves the decision to the source.
            auto leaf = [](bool value) {
                // A leaf that accepts exactly when value is true.
                return Exp(Ver(1, kAnySubtype, value ? "*-*" : "99.0-*"), Ver(kAnyKind, kAnySubtype, "*-*"));
            };
            const Exp la = leaf(a), lb = leaf(b), lc = leaf(c);
            tree = std::make_unique<Exp>((la || lb) && !lc);
            EXPECT_EQ(ask(la), a);
            EXPECT_EQ(ask(lc), c);
        } // the leaves go; the tree holds its own copies
        EXPECT_EQ(ask(*tree), (a || b) && !c) << bits;
        const Exp copy(*tree);
        // Destroying the original before asking the copy shows that the copy shares no nodes with
        // it.
        tree.reset();
        EXPECT_EQ(ask(copy), (a || b) && !c) << bits;
    }
}

TEST(Exp, AssignmentKeepsTheTargetsActivity)
{
    Exp target(Exp::OPER_FALSE, true);
    const Exp source = Exp(Exp::OPER_TRUE) || Exp(Exp::OPER_FALSE);
    target = source;
    // Operator and operands come from the source, but the target stays inactive as it was
    // constructed. That is why it answers false until inactive nodes are included.
    EXPECT_TRUE(target.m_Inactive);
    EXPECT_EQ(target.m_Oper, Exp::OPER_OR);
    EXPECT_FALSE(ask(target));
    EXPECT_TRUE(ask(target, true));
    EXPECT_TRUE(ask(source));
    ASSERT_TRUE(source.m_Left && target.m_Left);
    // Different addresses mean that the operands were cloned, so either tree can be changed or
    // destroyed alone.
    EXPECT_NE(source.m_Left.get(), target.m_Left.get());

    Exp self = !Exp(Exp::OPER_FALSE);
    const Exp& alias = self;
    // Self-assignment through a reference: the operand must not be released before it has been
    // copied.
    self = alias;
    EXPECT_TRUE(ask(self));

    // Assigning a node from its own operand replaces it by a copy of that operand.
    Exp nested = !Exp(Exp::OPER_TRUE);
    // The right-hand side is owned by the node being assigned to. The assignment has to copy it
    // before letting go of the old m_Left, or it would read a destroyed node.
    nested = *nested.m_Left;
    EXPECT_EQ(nested.m_Oper, Exp::OPER_TRUE);
    // A constant has no operand, so the old one must be gone and not left hanging under the new
    // operator.
    EXPECT_FALSE(nested.m_Left);
    EXPECT_TRUE(ask(nested));
}

} // namespace
