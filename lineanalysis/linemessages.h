#pragma once
// What the line analysis says when it refuses an entry or a run: the computations report
// a code, and this table alone gives each code its text. The input window shows these
// under the title "error", the command-line tool on standard error.
#include <string_view>

#include "trmark.h"

namespace linemessages {

enum class Code {
    enterParameters,   // an entry is missing or out of range
    enterData,         // the last entry of a section is missing
    unreasonableLine,  // the line gives no finite solution
    fileError,         // a matrix or result file could not be read or written
    rewritten,         // the matrix pair was written anew under the entered elements
};

constexpr std::string_view text(Code code) {
    switch (code) {
        case Code::enterParameters:
            return EMCALC_TR("linemessages", "请输入参数");
        case Code::enterData:
            return EMCALC_TR("linemessages", "请输入数据");
        case Code::unreasonableLine:
            return EMCALC_TR("linemessages", "传输线参数不合理,无法计算!");
        case Code::fileError:
            return EMCALC_TR("linemessages", "文件读写错误");
        case Code::rewritten:
            return EMCALC_TR("linemessages", "矩阵文件已被重新计算,请重新输入各元素!");
    }
    return {};
}

}  // namespace linemessages
