/*
 * Reads ZIP files through python3's zipfile module, a reader independent of the one under test.
 * python() runs a script with its arguments, waits up to 60 seconds and returns standard output
 * only when the exit code is 0.
 */
#include "backup/zipprueba.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace tenvora::prueba {

namespace {

QByteArray python(const char *script, const QStringList &argumentos)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + argumentos);
    p.waitForFinished(60000);
    // Any failure gives empty output, which callers turn into an empty or false result.
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

}  // namespace

ZipLeido LeerZip(const QString &archivo)
{
    const QByteArray salida = python(R"PY(
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"nombres": [i.filename for i in z.infolist()],
                  "integro": z.testzip() is None,
                  "deflate": all(i.compress_type == zipfile.ZIP_DEFLATED for i in z.infolist())}))
)PY", {archivo});
    // Empty or invalid output parses to an empty object, so names stay empty and both flags stay
    // false.
    const QJsonObject o = QJsonDocument::fromJson(salida).object();
    ZipLeido z;
    for (const QJsonValue &n : o.value("nombres").toArray())
        z.nombres << n.toString();
    z.integro = o.value("integro").toBool();
    z.todoDeflate = o.value("deflate").toBool();
    return z;
}

bool ExtraerDeZip(const QString &archivo, const QString &nombre, const QString &destino)
{
    // "ok" is printed only after the entry has been written, so any Python error makes this false.
    return python(R"PY(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
with open(sys.argv[3], 'wb') as f:
    f.write(z.read(sys.argv[2]))
print('ok')
)PY", {archivo, nombre, destino}).startsWith("ok");
}

}  // namespace tenvora::prueba
