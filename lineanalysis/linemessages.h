#pragma once
// What the line analysis says when it refuses an entry or a run; the input window shows
// these under the title "error", the command-line tool on standard error.
#include <string_view>

namespace linemessages {

inline constexpr std::string_view kEnterParameters = "请输入参数";
inline constexpr std::string_view kEnterData = "请输入数据";
inline constexpr std::string_view kUnreasonableLine = "传输线参数不合理,无法计算!";
inline constexpr std::string_view kFileError = "文件读写错误";
inline constexpr std::string_view kRewritten = "矩阵文件已被重新计算,请重新输入各元素!";

}  // namespace linemessages
