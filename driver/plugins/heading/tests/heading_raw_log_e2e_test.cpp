// The raw log of the Hemisphere driver through the real device server and
// the Vector plug-in, against the stateful receiver. The Hemisphere's own
// commands and replies carry no credential, but its port may bring the
// maker's frames that do (a receiver of another family on the port, an
// echo): every form of them a receiver takes (a blank after the name, the
// words in lower case) reaches the log masked, in one read and cut inside
// the credential across two, and a credential frame that another frame
// cuts into leaves no piece of its secret.

#include "heading_e2e_fixture.h"
#include "raw_log_secrets.h"

#include <gtest/gtest.h>

namespace {

using namespace heading_e2e;
using namespace hobrak_test;

using vector_raw_log_e2e = fixture_t<vector_receiver_t>;

TEST_F(vector_raw_log_e2e, TheRawLogMasksEveryFormOfACredentialFrameAndFramesCutInto)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(expect_raw_log_masked(*this, maker_secret_reports));
    expect_raw_log_masks_cut_in_secrets(*this);
}

} // namespace
