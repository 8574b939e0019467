// What a link to the help desk is made of. No screen offers one.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/http.h"

namespace frelbix {

class CustomerSupportManager : public Singleton<CustomerSupportManager> {
public:
    // The addresses are host and path, without a scheme.
    struct HelpDesk {
        std::string supportRequestURL;
        std::string supportRequestFormID;
        std::string helpCenterURL;
    };

    // Throws if there is one already.
    CustomerSupportManager();

    static std::string BuildURL(std::string_view urlBase, const std::vector<HttpField>& urlParams = {});
    static std::string GetVipGrade();
    static std::string GetPlatform();

    const HelpDesk standard;
    const HelpDesk vip;  // for paying players

private:
    void OnCreate() override;
};

}  // namespace frelbix
