/*
 * Checks reference counting by making objects whose destructors bump a counter, then comparing
 * counts and deaths after each step. Objects start either with one reference owned by the caller
 * or with that reference handed to the autorelease pool, which gives it up on a drain. RefPtr,
 * RefVector and RefMap add references of their own, so the expected numbers are the starting
 * reference plus what the holders keep. Inner scopes end the holders' lives before the final
 * counts are read.
 */
#include <deque>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/RefMap.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "support/EngineTest.h"

namespace {

using engine::AutoreleasePool;

/// A plain counted object that records when it dies.
class Counted : public engine::Ref {
public:
    // The counter is written through this pointer in the destructor, so it must outlive the
    // object.
    explicit Counted(int* deaths) : deaths_(deaths) {}
    ~Counted() override { ++*deaths_; }
    bool init() { return true; }
    static Counted* create(int* deaths) { return engine::createAutoreleased<Counted>(deaths); }
    /// A fresh object with only the caller's reference.
    static Counted* make(int* deaths) { return new Counted(deaths); }

private:
    int* deaths_;
};

class RefTest : public testsupport::EngineTest {
protected:
    void drain() { AutoreleasePool::instance().drain(); }
    int deaths_ = 0;
};

TEST_F(RefTest, DrainReleasesEachPooledReferenceExactlyOnce) {
    Counted* object = Counted::create(&deaths_);
    // This makes the count 2: the pooled creation reference and this one. The drain takes one, and
    // the second drain must take nothing, because the pool forgot the object.
    object->retain();
    EXPECT_TRUE(AutoreleasePool::instance().contains(object));
    drain();
    EXPECT_EQ(object->getReferenceCount(), 1);
    EXPECT_FALSE(AutoreleasePool::instance().contains(object));
    drain();
    EXPECT_EQ(object->getReferenceCount(), 1);

    // Handed to the pool twice, released twice.
    object->retain();
    object->autorelease();
    object->autorelease();
    drain();
    EXPECT_EQ(deaths_, 1);
}

TEST_F(RefTest, UnclaimedObjectDiesAtTheEndOfTheFrame) {
    Counted::create(&deaths_);
    EXPECT_EQ(deaths_, 0);
    runFrames(1);
    EXPECT_EQ(deaths_, 1);
}

TEST_F(RefTest, ObjectPooledWhileDrainingWaitsForTheNextDrain) {
    // An object that, dying, hands another one to the pool.
    class Handing : public engine::Ref {
    public:
        // Takes over the caller's reference without retaining, and passes it on to the pool in the
        // destructor.
        explicit Handing(engine::Ref* next) : next_(next) {}
        ~Handing() override { next_->autorelease(); }

    private:
        engine::Ref* next_;
    };
    Counted* next = Counted::make(&deaths_);
    (new Handing(next))->autorelease();
    // This drain destroys the Handing object, whose destructor pools next while the pool is being
    // emptied. The late entry must stay for the second drain.
    drain();
    EXPECT_EQ(deaths_, 0);
    EXPECT_TRUE(AutoreleasePool::instance().contains(next));
    drain();
    EXPECT_EQ(deaths_, 1);
}

TEST_F(RefTest, RefPtrPairsRetainAndRelease) {
    Counted* object = Counted::make(&deaths_);
    {
        engine::RefPtr<Counted> a = object;
        engine::RefPtr<Counted> b = a;
        // The move transfers b's reference instead of adding one, so the count is 3: the caller, a
        // and c.
        engine::RefPtr<Counted> c = std::move(b);
        EXPECT_EQ(object->getReferenceCount(), 3);
        EXPECT_FALSE(b);
        a = c;  // same object: no change
        EXPECT_EQ(object->getReferenceCount(), 3);
        c.reset();
        EXPECT_EQ(object->getReferenceCount(), 2);
    }
    EXPECT_EQ(object->getReferenceCount(), 1);
    object->release();
    EXPECT_EQ(deaths_, 1);
}

TEST_F(RefTest, RefVectorHoldsOneReferencePerEntry) {
    Counted* a = Counted::make(&deaths_);
    Counted* b = Counted::make(&deaths_);
    {
        engine::RefVector<Counted> list;
        list.pushBack(a);
        list.pushBack(b);
        // The list is now b, a, b. Duplicates are allowed and each entry counts, so b has two
        // entries plus the caller's reference, 3 in all.
        list.insert(0, b);
        EXPECT_EQ(a->getReferenceCount(), 2);
        EXPECT_EQ(b->getReferenceCount(), 3);
        EXPECT_EQ(list.indexOf(a), 1);

        engine::RefVector<Counted> copy = list;
        EXPECT_EQ(b->getReferenceCount(), 5);
        // The copy already held two references to b. Assigning must give those up as it takes two
        // new ones, so the count stays at 5 instead of reaching 7.
        copy = list;  // reassigning releases the old entries
        EXPECT_EQ(b->getReferenceCount(), 5);
        copy.clear();
        EXPECT_EQ(b->getReferenceCount(), 3);

        EXPECT_TRUE(list.eraseObject(b));
        EXPECT_EQ(list.indexOf(b), 1);  // first occurrence went
        Counted* stranger = Counted::make(&deaths_);
        EXPECT_FALSE(list.eraseObject(stranger));
        stranger->release();
        // The list is a, b at this point, so index 0 drops a's entry and leaves one for b.
        list.erase(0);
        EXPECT_EQ(a->getReferenceCount(), 1);
        EXPECT_EQ(b->getReferenceCount(), 2);
    }
    EXPECT_EQ(b->getReferenceCount(), 1);
    a->release();
    b->release();
    // The third death is the stranger's: a failed erase must not touch its count, so the single
    // release above ended it.
    EXPECT_EQ(deaths_, 3);
}

TEST_F(RefTest, RefMapIteratesInAscendingKeyOrder) {
    engine::RefMap<Counted> map;
    // Keys go in unsorted and include a negative one, so insertion order cannot pass for key
    // order.
    for (const int key : {5, -3, 10, 0, 7}) map.setObject(key, Counted::create(&deaths_));
    EXPECT_EQ(map.allKeys(), (std::vector<int>{-3, 0, 5, 7, 10}));
    std::vector<int> walked;
    for (const auto& [key, object] : map) walked.push_back(key);
    EXPECT_EQ(walked, map.allKeys());
}

TEST_F(RefTest, RefMapReplaceReleasesTheOldObjectAndRemoveReleasesItsOwn) {
    Counted* first = Counted::make(&deaths_);
    Counted* second = Counted::make(&deaths_);
    {
        engine::RefMap<Counted> map;
        map.setObject(1, first);
        map.setObject(1, second);
        EXPECT_EQ(first->getReferenceCount(), 1);
        EXPECT_EQ(second->getReferenceCount(), 2);
        map.setObject(1, second);  // replaced by itself: retained before the old one goes
        EXPECT_EQ(second->getReferenceCount(), 2);
        EXPECT_EQ(map.objectForKey(1), second);
        EXPECT_EQ(map.objectForKey(2), nullptr);

        // The failed second removal must leave the count of first alone; it returns to the
        // caller's single reference.
        map.setObject(2, first);
        EXPECT_TRUE(map.removeObjectForKey(2));
        EXPECT_FALSE(map.removeObjectForKey(2));
        EXPECT_EQ(first->getReferenceCount(), 1);
        EXPECT_EQ(map.size(), 1u);
    }
    EXPECT_EQ(second->getReferenceCount(), 1);
    first->release();
    second->release();
    EXPECT_EQ(deaths_, 2);
}

TEST_F(RefTest, RefMapRandomObjectTakesOneFractionDrawIndexedInKeyOrder) {
    engine::RefMap<Counted> map;
    EXPECT_EQ(map.randomObject(), nullptr);
    std::vector<Counted*> byKey;
    for (const int key : {30, 10, 20}) map.setObject(key, Counted::create(&deaths_));
    for (const auto& [key, object] : map) byKey.push_back(object);

    // r = draw / 2^31: thirds of the range pick the keys in ascending order; the top value rounds to 1.0.
    engine::Random::script({1000000000, 1500000000, 0, 2147483647});
    const long before = engine::Random::drawCount();
    EXPECT_EQ(map.randomObject(), byKey[1]);
    EXPECT_EQ(map.randomObject(), byKey[2]);
    EXPECT_EQ(map.randomObject(), byKey[0]);
    EXPECT_EQ(map.randomObject(), byKey[0]);
    EXPECT_EQ(engine::Random::drawCount() - before, 4);
}

}  // namespace
