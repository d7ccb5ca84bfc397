/*
 * Turns a family name and a clock choice into a receiver behind family_emulator_t. The name picks
 * the receiver type at run time, and one of two wrappers holds that receiver by value and forwards
 * port() and serve() to it. Both set the clock in their constructor, before a caller can serve.
 * The wrapper of the first four families also turns on almanac answers and the sky stream and
 * loads seeds; the Hemisphere one takes a model instead.
 */
#include "family_emulator.h"

#include "dalrek_stateful_receiver.h"
#include "hemisphere_stateful_receiver.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"
#include "receiver_seeds.h"

namespace hobrak_test {

namespace {

// A receiver of the maker's families, seeded as a receiver of its model.
template <class Receiver>
class family_emulator_of_t : public family_emulator_t {
public:
    family_emulator_of_t(const std::string& family, bool real_time)
    {
        receiver_.use_real_time(real_time);
        receiver_.answer_almanacs(true);
        receiver_.stream_sky(true);
        // Receiver does not tell the seeding which family it is, so the name goes along;
        // make_family_emulator keeps type and name paired.
        seed_family(receiver_, family);
    }
    // The reference points into this object and ends with it.
    receiver_emulator_t& port() override { return receiver_; }
    void serve(int ms) override { receiver_.serve(ms); }

private:
    Receiver receiver_;
};

template <class Receiver>
std::unique_ptr<family_emulator_t> make_of(const std::string& family, bool real_time)
{
    return std::make_unique<family_emulator_of_t<Receiver>>(family, real_time);
}

// The Hemisphere receivers: a plain one and the two heading models.
class hemisphere_emulator_t : public family_emulator_t {
public:
    hemisphere_emulator_t(hemisphere_stateful_receiver_t::model_t model, bool real_time) : receiver_(model)
    {
        receiver_.use_real_time(real_time);
    }
    receiver_emulator_t& port() override { return receiver_; }
    void serve(int ms) override { receiver_.serve(ms); }

private:
    hemisphere_stateful_receiver_t receiver_;
};

} // namespace

// Kept by hand beside the comparisons in make_family_emulator: a family added there needs its name
// here too.
const char* const family_names = "misket, dalrek, pannix, torvel, hemisphere, vector or v500";

std::unique_ptr<family_emulator_t> make_family_emulator(const std::string& family, bool real_time)
{
    if (family == "misket")
        return make_of<misket_stateful_receiver_t>(family, real_time);
    if (family == "dalrek")
        return make_of<dalrek_stateful_receiver_t>(family, real_time);
    if (family == "pannix")
        return make_of<pannix_stateful_receiver_t>(family, real_time);
    if (family == "torvel")
        return make_of<torvel_stateful_receiver_t>(family, real_time);
    if (family == "hemisphere")
        return std::make_unique<hemisphere_emulator_t>(hemisphere_stateful_receiver_t::model_plain, real_time);
    if (family == "vector")
        return std::make_unique<hemisphere_emulator_t>(hemisphere_stateful_receiver_t::model_vector, real_time);
    if (family == "v500")
        return std::make_unique<hemisphere_emulator_t>(hemisphere_stateful_receiver_t::model_v500, real_time);
    return nullptr;
}

} // namespace hobrak_test
