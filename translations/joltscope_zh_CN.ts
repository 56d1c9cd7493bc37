<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartSetup</name>
    <message>
        <source>Unit: g</source>
        <translation>单位: g</translation>
    </message>
    <message>
        <source>Unit: ℃</source>
        <translation>单位: ℃</translation>
    </message>
    <message>
        <source>Unit: %</source>
        <translation>单位: %</translation>
    </message>
    <message>
        <source>Unit: Hz</source>
        <translation>单位: Hz</translation>
    </message>
</context>
<context>
    <name>DataListColumns</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>X </source>
        <translation>X通道</translation>
    </message>
    <message>
        <source>Y </source>
        <translation>Y通道</translation>
    </message>
    <message>
        <source>Z </source>
        <translation>Z通道</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Huminity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
</context>
<context>
    <name>TForm_ExportData</name>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>数据行</translation>
    </message>
    <message>
        <source>Page shown</source>
        <translation>当前页</translation>
    </message>
    <message>
        <source>Whole recording</source>
        <translation>整个文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Inspector</source>
        <translation>检验员</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>记录员</translation>
    </message>
    <message>
        <source>Time of record</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Motorcycle type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Plate number</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>货物</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>By</source>
        <translation>司机</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>量程</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发值</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>X Channel</source>
        <translation>X通道</translation>
    </message>
    <message>
        <source>Y Channel</source>
        <translation>Y通道</translation>
    </message>
    <message>
        <source>Z Channel</source>
        <translation>Z通道</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Huminity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Shock events</source>
        <translation>冲击次数</translation>
    </message>
    <message>
        <source>Clipped</source>
        <translation>削波次数</translation>
    </message>
    <message>
        <source>Largest shocks</source>
        <translation>最大冲击</translation>
    </message>
    <message>
        <source>Resultant (g)</source>
        <translation>合成峰值 (g)</translation>
    </message>
    <message>
        <source>clipped</source>
        <translation>削波</translation>
    </message>
</context>
<context>
    <name>FileSearchCommands</name>
    <message>
        <source>There is no item in the file list</source>
        <translation>文件列表中无文件</translation>
    </message>
    <message>
        <source>Choose item from the file list to filter</source>
        <translation>请选择您想筛选的文件</translation>
    </message>
</context>
<context>
    <name>TForm_FilterFile</name>
    <message>
        <source>Filter files</source>
        <translation>筛选文件</translation>
    </message>
    <message>
        <source>Warn value</source>
        <translation>警戒值</translation>
    </message>
    <message>
        <source>Unit: g</source>
        <translation>单位: g</translation>
    </message>
    <message>
        <source>Range: 0~16</source>
        <translation>范围: 0~16</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>TForm_Help</name>
    <message>
        <source>The Joltscope project: desktop companion of a transport shock recorder</source>
        <translation>Joltscope 项目：运输冲击记录仪的桌面配套软件</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>自由软件，依据 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）发布</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;documentation&quot;&gt;Documentation: README.md&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;documentation&quot;&gt;文档：README.md&lt;/a&gt;</translation>
    </message>
    <message>
        <source>It comes with no warranty; see the licence for details.</source>
        <translation>本软件不提供任何担保，详见许可证。</translation>
    </message>
    <message>
        <source>Support: see the project&apos;s issue tracker</source>
        <translation>技术支持：请查看项目的问题跟踪系统</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>通道</translation>
    </message>
    <message>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Horizonal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Online device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Refresh device list</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>File information</source>
        <translation>文件信息</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>X channel </source>
        <translation>X通道</translation>
    </message>
    <message>
        <source>Y channel</source>
        <translation>Y通道</translation>
    </message>
    <message>
        <source>Z channel</source>
        <translation>Z通道</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Huminity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>Amplitude Spectrum</source>
        <translation>幅度谱</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选方式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
    <message>
        <source>Current page:</source>
        <translation>当前页:</translation>
    </message>
    <message>
        <source>Total page:</source>
        <translation>总页数:</translation>
    </message>
</context>
<context>
    <name>TForm_Print</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Report title</source>
        <translation>报表标题</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检验员</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>记录员</translation>
    </message>
    <message>
        <source>Time of record</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_PrintView</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出PDF</translation>
    </message>
    <message>
        <source>Import Word</source>
        <translation>导出Word</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Record name</source>
        <translation>记录名称</translation>
    </message>
</context>
<context>
    <name>joltscope::FileTreeController</name>
    <message>
        <source>Read TF card failed</source>
        <translation>读取TF卡失败</translation>
    </message>
</context>
<context>
    <name>joltscope::SaveDeleteController</name>
    <message>
        <source>There is no item in the file list</source>
        <translation>文件列表中无文件</translation>
    </message>
    <message>
        <source>BIN files (*.BIN)</source>
        <translation>BIN文件 (*.BIN)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Please choose the file you want to save</source>
        <translation>请选择您想保存的文件</translation>
    </message>
    <message>
        <source>Saving file:%1</source>
        <translation>正在保存文件:%1</translation>
    </message>
    <message>
        <source>Save successed</source>
        <translation>保存完成</translation>
    </message>
    <message>
        <source>%1 has been there, do you want to overlay it?</source>
        <translation>%1文件已经存在，是否覆盖？</translation>
    </message>
    <message>
        <source>%1save failed</source>
        <translation>%1保存失败</translation>
    </message>
    <message>
        <source>Please choose the file you want to delete</source>
        <translation>请选择您想删除的文件</translation>
    </message>
    <message>
        <source>Are you sure to delete the file you choose,and please save it before deletion</source>
        <translation>您是否确定删除选中的文件? 删除前请注意保存</translation>
    </message>
    <message>
        <source>Deleting file is in progress:%1</source>
        <translation>正在删除文件:%1</translation>
    </message>
    <message>
        <source>Delete file:%1fail</source>
        <translation>删除文件:%1失败</translation>
    </message>
    <message>
        <source>Deletion operation is finished</source>
        <translation>删除完成</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_ExportData</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>There is no file be opened</source>
        <translation>没有数据文件</translation>
    </message>
    <message>
        <source>The file has been there,do you want to overlay it</source>
        <translation>文件已经存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>导出中...</translation>
    </message>
    <message>
        <source>Export successed</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Can not open Excel, please install office softwave</source>
        <translation>无法启动Excel,请确认安装office!</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>导出已取消</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败: %1</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_FilterFile</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Please input number</source>
        <translation>请正确输入数字</translation>
    </message>
    <message>
        <source>Over the range,please input again</source>
        <translation>超过范围，请您重新输入</translation>
    </message>
    <message>
        <source>Read  failed</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>Filter successed</source>
        <translation>筛选完成</translation>
    </message>
    <message>
        <source>Not find the file which matches the condition</source>
        <translation>没有找到超过该值的文件</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_Main</name>
    <message>
        <source>memory is not enough, please reboot the program</source>
        <translation>内存不足，请重启软件</translation>
    </message>
    <message>
        <source>There is no file be opened</source>
        <translation>没有数据文件</translation>
    </message>
    <message>
        <source>bin file (*.BIN)</source>
        <translation>bin文件 (*.BIN)</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_Print</name>
    <message>
        <source>There is no file be opened</source>
        <translation>没有数据文件</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_PrintView</name>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Print successed</source>
        <translation>打印完成</translation>
    </message>
    <message>
        <source>Print failed, Please check the connection with printer</source>
        <translation>打印失败，请检查是否与打印机连接</translation>
    </message>
    <message>
        <source>Word document (*.docx)</source>
        <translation>Word文档 (*.docx)</translation>
    </message>
    <message>
        <source>The document could not be written:</source>
        <translation>无法写入文档:</translation>
    </message>
    <message>
        <source>Please install Word software first</source>
        <translation>请先安装Word软件</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation>无法写入PDF文件:</translation>
    </message>
</context>
<context>
    <name>TForm_DeviceSet</name>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Client settings</source>
        <translation>客户端设置</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Data format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <source>Get time</source>
        <translation>获取时间</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Set  as local time</source>
        <translation>设为本地时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Trigger value</source>
        <translation>触发值</translation>
    </message>
    <message>
        <source>Unit: g</source>
        <translation>单位: g</translation>
    </message>
    <message>
        <source>After set the trigger value,please reboot the device</source>
        <translation>设置触发值后，请重启设备</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>运输信息</translation>
    </message>
    <message>
        <source>Motorcycle </source>
        <translation>车型</translation>
    </message>
    <message>
        <source>Plate number</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>货物</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>To</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>By</source>
        <translation>司机</translation>
    </message>
    <message>
        <source>Device upgrade</source>
        <translation>设备升级</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Export configure</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import configure</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: the recorder keeps %2 bytes</source>
        <translation>“%1”太长：仪器只能保存 %2 字节</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has characters that the recorder cannot keep</source>
        <translation>“%1”含有仪器无法保存的字符</translation>
    </message>
</context>
<context>
    <name>joltscope::TForm_DeviceSet</name>
    <message>
        <source>Talking to the recorder...</source>
        <translation>正在与仪器通信...</translation>
    </message>
    <message>
        <source>The serial ports could not be listed:</source>
        <translation>无法列出串口:</translation>
    </message>
    <message>
        <source>Get device information failed, 
please check the connection with device</source>
        <translation>获取仪器信息失败，请检查连接</translation>
    </message>
    <message>
        <source>Not connceted with device</source>
        <translation>未与设备连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Not connected with device</source>
        <translation>未与设备连接</translation>
    </message>
    <message>
        <source>Get time failed</source>
        <translation>获取时间 失败</translation>
    </message>
    <message>
        <source>Set successed</source>
        <comment>clock</comment>
        <translation>设置时间 成功</translation>
    </message>
    <message>
        <source>Set failed</source>
        <comment>clock</comment>
        <translation>设置时间 失败</translation>
    </message>
    <message>
        <source>Please choose a trigger value</source>
        <translation>请选择触发值</translation>
    </message>
    <message>
        <source>Set successed</source>
        <comment>trigger value</comment>
        <translation>设置触发值 成功</translation>
    </message>
    <message>
        <source>Set failed</source>
        <comment>trigger value</comment>
        <translation>设置触发值 失败</translation>
    </message>
    <message>
        <source>Set successed</source>
        <comment>transport information</comment>
        <translation>设置运输信息 成功</translation>
    </message>
    <message>
        <source>Set failed</source>
        <comment>transport information</comment>
        <translation>设置运输信息 失败</translation>
    </message>
    <message>
        <source>Not connected with device</source>
        <comment>configuration</comment>
        <translation>没有连接仪器</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>请正确输入密码</translation>
    </message>
    <message>
        <source>Get the device information failed,  please check the connection with device</source>
        <translation>获取仪器信息失败，请检查连接</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出配置失败</translation>
    </message>
    <message>
        <source>Export successed</source>
        <translation>导出配置成功</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入配置失败</translation>
    </message>
    <message>
        <source>File is not available</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>Import successed</source>
        <translation>导入配置成功</translation>
    </message>
    <message>
        <source>These commands failed: %1</source>
        <translation>以下命令失败: %1</translation>
    </message>
    <message>
        <source>CONFIG files(*.config)</source>
        <translation>CONFIG文件(*.config)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>OpenErrorTexts</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>is not a recording: %1, no more than its 256-byte header</source>
        <translation>不是记录文件：%1，没有超出 256 字节的文件头</translation>
    </message>
    <message>
        <source>is not a recording: the format version (bytes 4 to 15) is not %1</source>
        <translation>不是记录文件：格式版本（第 4 至 15 字节）不是 %1</translation>
    </message>
    <message>
        <source>is damaged: %1 after the header is not a whole number of 12-byte sample records</source>
        <translation>文件已损坏：文件头之后的 %1 不是整数条 12 字节的采样记录</translation>
    </message>
    <message>
        <source>is damaged: record %1 (byte offset %2): %3 is neither periodic (0) nor trigger (1)</source>
        <translation>文件已损坏：第 %1 条记录（字节偏移 %2）：%3 既不是定时记录 (0) 也不是触发记录 (1)</translation>
    </message>
    <message>
        <source>is damaged: record %1 (byte offset %2): %3 is not a time of day (hour 0-23, minute and second 0-59)</source>
        <translation>文件已损坏：第 %1 条记录（字节偏移 %2）：%3 不是有效的时刻（时 0-23，分和秒 0-59）</translation>
    </message>
    <message>
        <source>could not be read at byte offset %1: %2</source>
        <translation>在字节偏移 %1 处读取失败：%2</translation>
    </message>
    <message>
        <source>was not opened: cancelled</source>
        <translation>未打开：已取消</translation>
    </message>
    <message>
        <source>could not be analysed: %1</source>
        <translation>无法分析：%1</translation>
    </message>
    <message>
        <source>does not fit in memory</source>
        <translation>内存不足，无法载入该文件</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>无法绘制页面</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>First Record</source>
        <translation>第一条记录</translation>
    </message>
    <message>
        <source>Previous Record</source>
        <translation>上一条记录</translation>
    </message>
    <message>
        <source>Next Record</source>
        <translation>下一条记录</translation>
    </message>
    <message>
        <source>Last Record</source>
        <translation>最后一条记录</translation>
    </message>
</context>
<context>
    <name>joltscope::ShockTableModel</name>
    <message>
        <source>Clipped at ±16 g: the true peak was higher than shown.</source>
        <translation>在 ±16 g 处削波：实际峰值高于显示值。</translation>
    </message>
    <message>
        <source>Velocity change over the shock, from the resting level before it</source>
        <translation>冲击过程中的速度变化（相对冲击前的静止水平）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Duration
(ms)</source>
        <translation>持续时间
(ms)</translation>
    </message>
    <message>
        <source>Peak X
(g)</source>
        <translation>X 峰值
(g)</translation>
    </message>
    <message>
        <source>Peak Y
(g)</source>
        <translation>Y 峰值
(g)</translation>
    </message>
    <message>
        <source>Peak Z
(g)</source>
        <translation>Z 峰值
(g)</translation>
    </message>
    <message>
        <source>Resultant
(g)</source>
        <translation>合成峰值
(g)</translation>
    </message>
    <message>
        <source>ΔV X
(m/s)</source>
        <translation>ΔV X
(m/s)</translation>
    </message>
    <message>
        <source>ΔV Y
(m/s)</source>
        <translation>ΔV Y
(m/s)</translation>
    </message>
    <message>
        <source>ΔV Z
(m/s)</source>
        <translation>ΔV Z
(m/s)</translation>
    </message>
    <message>
        <source>ΔV resultant
(m/s)</source>
        <translation>合成 ΔV
(m/s)</translation>
    </message>
    <message>
        <source>Frequency
(Hz)</source>
        <translation>频率
(Hz)</translation>
    </message>
    <message>
        <source>Clipped</source>
        <translation>削波</translation>
    </message>
</context>
<context>
    <name>ShockCharts</name>
    <message>
        <source>Shocks by resultant peak</source>
        <translation>按合成峰值统计的冲击次数</translation>
    </message>
    <message>
        <source>Within range</source>
        <translation>量程内</translation>
    </message>
    <message>
        <source>Clipped at 16 g</source>
        <translation>16 g 处削波</translation>
    </message>
    <message>
        <source>Resultant peak (g)</source>
        <translation>合成峰值 (g)</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Natural frequency (Hz)</source>
        <translation>固有频率 (Hz)</translation>
    </message>
    <message>
        <source>Peak acceleration (g)</source>
        <translation>峰值加速度 (g)</translation>
    </message>
    <message>
        <source>Shock response spectrum at %1 (Q = 10)</source>
        <translation>%1 冲击的冲击响应谱 (Q = 10)</translation>
    </message>
    <message>
        <source>Shock response spectrum: pick a shock in the table</source>
        <translation>冲击响应谱：请在表中选择一次冲击</translation>
    </message>
</context>
<context>
    <name>joltscope::ShocksTab</name>
    <message>
        <source>Shocks</source>
        <translation>冲击</translation>
    </message>
    <message>
        <source>1 shock event</source>
        <translation>1 次冲击</translation>
    </message>
    <message>
        <source>%1 shock events</source>
        <translation>%1 次冲击</translation>
    </message>
    <message>
        <source>Finding the shock events...</source>
        <translation>正在查找冲击事件...</translation>
    </message>
    <message>
        <source>%1 clipped at 16 g</source>
        <translation>其中 %1 次在 16 g 处削波</translation>
    </message>
</context>
</TS>
