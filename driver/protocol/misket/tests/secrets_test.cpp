// The credentials the receiver reports are masked in text meant for logs.

#include <gtest/gtest.h>

#include "misket/builders.h"
#include "misket/secrets.h"
#include "credential_frames.h"

using misket::mask_secrets;

TEST(Secrets, ReportedCredentialsAreMasked)
{
    const std::pair<std::string, std::string> cases[] = {
        {"[NTRIPCONFIG]caster.example,2101,MP1,user,hunter2,ON,CLIENT,ETH,BASIC\r\n",
         "[NTRIPCONFIG]caster.example,2101,MP1,user,********,ON,CLIENT,ETH,BASIC\r\n"},
        {"[NTRIPCONFIG]h,1,m,u,pw*1A2B\r\n", "[NTRIPCONFIG]h,1,m,u,*********1A2B\r\n"},
        {"[NTRIPCONFIG]h,1,m,\"u,x\",\"p,w\",ON\r\n", "[NTRIPCONFIG]h,1,m,\"u,x\",********,ON\r\n"},
        {"[NTRIPCONFIG]h,1,m,u,\"\",ON\r\n", "[NTRIPCONFIG]h,1,m,u,\"\",ON\r\n"},
        {"[WEBUSERS]admin,s3cret,ADMIN\r\n", "[WEBUSERS]admin,********,ADMIN\r\n"},
        {"[WIFIPASSKEY]WPA2,longpasskey\r\n", "[WIFIPASSKEY]WPA2,********\r\n"},
        {"[BTSET]BT AUTH # 1234\r\n", "[BTSET]BT AUTH # ********\r\n"},
        // the Wi-Fi client's connect and add carry a passkey, its other lines none
        {"[WIFICLIENT]CONNECT,\"home, net\",\"k3y,x\"\r\n", "[WIFICLIENT]CONNECT,\"home, net\",********\r\n"},
        {"[WIFICLIENT]ADD,\"home\",\"k3y\"\r\n", "[WIFICLIENT]ADD,\"home\",********\r\n"},
        {"[WIFICLIENT]REMOVE,\"home\"\r\n", "[WIFICLIENT]REMOVE,\"home\"\r\n"},
        {"[WIFICLIENT]CONNECTED,a,b\r\n", "[WIFICLIENT]CONNECTED,a,b\r\n"},
        {"[WIFICLIENT]|home,net,x|-40|WPA2|\r\n", "[WIFICLIENT]|home,net,x|-40|WPA2|\r\n"},
        // nothing to hide
        {"[BTSET]No Pin\r\n", "[BTSET]No Pin\r\n"},
        {"[NTRIPCONFIG]h,1,m,u,,ON\r\n", "[NTRIPCONFIG]h,1,m,u,,ON\r\n"},
        {"[NTRIPCONFIG]h,1\r\n", "[NTRIPCONFIG]h,1\r\n"},
        {"[VERSION]1.2.3\r\n$GPGGA,1,2*00\r\n", "[VERSION]1.2.3\r\n$GPGGA,1,2*00\r\n"},
        // several frames, binary bytes before one, a partial last one
        {"\x01\x02[WEBUSERS]a,b,USER\n[WEBUSERS]c,dd,TECH\r\n[WIFIPASSKEY]W,abc",
         "\x01\x02[WEBUSERS]a,********,USER\n[WEBUSERS]c,********,TECH\r\n[WIFIPASSKEY]W,********"},
        {"[WEBUSERS]", "[WEBUSERS]"},
        // a frame that ends before its secret came: what it holds is masked
        {"[WEBUSERS]a,", "[WEBUSERS]********"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string bytes = c.first;
        mask_secrets(bytes);
        EXPECT_EQ(bytes, c.second) << c.first;
    }
}

// Every credential frame the misket builders write is masked, as the
// receiver would send it back.
TEST(Secrets, BuiltCredentialFramesAreMasked)
{
    rxp_tests::credential_frames_t c;
    c.btset<misket::build_btset_t>()
        .web_users<misket::build_web_users_t>()
        .ntrip_config<misket::build_ntrip_config_t>()
        .wifi_client<misket::build_wifi_client_t>()
        .wifi_passkey<misket::build_wifi_passkey_t>();
    rxp_tests::expect_credentials_masked(c, [](std::string& bytes) { mask_secrets(bytes); });
}
