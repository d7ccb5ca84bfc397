/*
 * Class templates whose single fields() walk drives both encoding and decoding, so the order of
 * its calls is the wire order. A default-built message is filled in by its sender and written
 * through encodeContents(); the decoding constructor starts from the members' {} values and reads
 * the same walk back. Where a field is conditional, the value that decides it is walked first, so
 * that the reader already has it. The messages declare no settings(), and so are not meant for
 * set_cfg() and load_cfg().
 */
#ifndef DEVMSG_MAINTENANCE_H
#define DEVMSG_MAINTENANCE_H

// Receiver information, maintenance, firmware and profile messages.

#include "msg_base.h"

#include <devmsg/shared_setting_values.h>

#include <string>
#include <vector>

namespace devmsg {

template <class F>
struct product_info_msg : message_t<product_info_msg<F>, F, F::type_t::product_info> {
    std::string model;
    std::string serial;
    DEVMSG_CONSTRUCTORS(product_info_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("model", m.model);
        v.field("serial", m.serial);
    }
};

template <class F>
struct firmware_version_msg : message_t<firmware_version_msg<F>, F, F::type_t::firmware_version> {
    std::string component;
    std::string version;
    DEVMSG_CONSTRUCTORS(firmware_version_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("component", m.component);
        v.field("version", m.version);
    }
};

template <class F>
struct restart_msg : message_t<restart_msg<F>, F, F::type_t::restart> {
    bool cold{};
    bool default_alm{};
    DEVMSG_CONSTRUCTORS(restart_msg)
    void init() { cold = default_alm = false; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("cold", m.cold);
        // default_alm travels only with a cold restart. If a sender sets cold = false and
        // default_alm = true, the second flag is not written, and the receiver keeps the false of
        // its {} initialiser, because the decoding constructor does not run init().
        if (m.cold)
            v.field("default_alm", m.default_alm);
    }
};

template <class F>
struct shutdown_msg : message_t<shutdown_msg<F>, F, F::type_t::shutdown>, shutdown_commands<F> {
    using cmd_t = typename shutdown_commands<F>::cmd_t;
    // cmd_t is named again above because plain lookup does not find a name in a base that depends
    // on F.
    cmd_t cmd{};
    unsigned delay{};
    DEVMSG_CONSTRUCTORS(shutdown_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("cmd", m.cmd);
        // Walked whatever the command is.
        v.field("delay", m.delay);
    }
};

template <class F>
struct firmware_update_msg : message_t<firmware_update_msg<F>, F, F::type_t::firmware_update> {
    struct rec_t {
        unsigned file_index{};
        typename F::fw_component_t component{};
        std::string filename;
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.field("file_index", m.file_index);
            v.e8("component", m.component);
            v.field("filename", m.filename);
        }
    };
    // Each record ties a file index to a component and a file name. The message's own filename
    // follows the whole list, so a reader reaches it only after all the records.
    std::vector<rec_t> recs;
    std::string filename;
    DEVMSG_CONSTRUCTORS(firmware_update_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("recs", m.recs);
        v.field("filename", m.filename);
    }
};

// The driver puts its port's identifier in the third header word.
template <class F>
struct firmware_progress_msg : message_t<firmware_progress_msg<F>, F, F::type_t::firmware_progress>,
                               firmware_statuses<F> {
    using status_t = typename firmware_statuses<F>::status_t;
    struct component_t {
        typename F::fw_component_t component{};
        status_t status{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.e8("component", m.component);
            v.e8("status", m.status);
        }
    };
    std::vector<component_t> components;
    DEVMSG_CONSTRUCTORS(firmware_progress_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("components", m.components);
    }
};

// The commands are the family's (F::profile_cmds: the enumeration cmd_t and
// carries_name(cmd), whether the profile name travels with a command).
template <class F>
struct profile_msg : message_t<profile_msg<F>, F, F::type_t::profile>, F::profile_cmds {
    using cmd_t = typename F::profile_cmds::cmd_t;
    cmd_t cmd{};
    std::string name;
    DEVMSG_CONSTRUCTORS(profile_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("cmd", m.cmd);
        // The family decides through a static function of its command set. cmd is already read at
        // this point; for a command without a name the decoded name stays empty.
        if (F::profile_cmds::carries_name(m.cmd))
            v.field("name", m.name);
    }
};

// Holds one name and one time, so a listing of three profiles takes three of these messages.
template <class F>
struct profile_list_msg : message_t<profile_list_msg<F>, F, F::type_t::profile_list> {
    std::string name;
    unsigned time{};
    DEVMSG_CONSTRUCTORS(profile_list_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("name", m.name);
        v.field("time", m.time);
    }
};

template <class F>
struct profile_dump_msg : message_t<profile_dump_msg<F>, F, F::type_t::profile_dump> {
    std::string path;
    bool ok{};
    std::string message;
    DEVMSG_CONSTRUCTORS(profile_dump_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("path", m.path);
        v.field("ok", m.ok);
        // Walked on success as well as on failure; the layout does not depend on ok.
        v.field("message", m.message);
    }
};

template <class F>
struct webui_upload_cmd_msg : message_t<webui_upload_cmd_msg<F>, F, F::type_t::webui_upload_cmd>,
                              webui_upload_commands<F> {
    using cmd_t = typename webui_upload_commands<F>::cmd_t;
    cmd_t cmd{};
    std::string path;
    DEVMSG_CONSTRUCTORS(webui_upload_cmd_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("cmd", m.cmd);
        // Unlike carries_name() above, carries_path() is called unqualified, and such a call does
        // not look into the base that depends on F. It therefore has to be a namespace or friend
        // function taking the command.
        if (carries_path(m.cmd))
            v.field("path", m.path);
    }
};

template <class F>
struct webui_upload_state_msg : message_t<webui_upload_state_msg<F>, F, F::type_t::webui_upload_state>,
                                webui_upload_states<F> {
    using state_t = typename webui_upload_states<F>::state_t;
    state_t state{};
    std::string text;
    DEVMSG_CONSTRUCTORS(webui_upload_state_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("state", m.state);
        v.field("text", m.text);
    }
};

// `percent` is the finished fraction of the upload, 0 to 1.
DEVMSG_REPORT_VALUE(webui_upload_percent, double, percent)

} // namespace devmsg

#endif
