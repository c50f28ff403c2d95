#include "platform/device/DialogTest.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "platform/device/AlertDialog.h"
#include "platform/device/MemoryCString.h"
#include "platform/local/Permissions.h"

REGISTER(DialogTest);

void DialogTest::OnStart() {
    if (button) {
        button->Clicked.Join(this, &DialogTest::ShowAlert);
    }
}

void DialogTest::ShowAlert() {
    AlertDialog alert;
    alert.setTitle("标题震惊");
    alert.setMessage("确定要干那事儿?");
    alert.setPositiveButton("当然", {this, &DialogTest::OnPositive});
    alert.setNegativeButton("算了", {this, [] { MemoryCString::showAsToast("你啥也没干，回去吧"); }});
    alert.create();
    alert.show();
}

void DialogTest::OnPositive() {
    MemoryCString::showAsToast("哈哈，你摊上事儿了");
    Permissions::ShowSettings();
}
