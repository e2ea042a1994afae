#include "updater/ui/programaactualizador.h"

#include "core/ui/pantalla.h"
#include "updater/procesoactualizacion.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <memory>
#include <vector>

namespace tenvora {

namespace {

const char *const kTitulo = "Actualización Tenvora";

// Every line goes to standard error at once; the messages to be shown wait
// until the update is over and its database closed.
class SalidaConVentanas : public SalidaActualizacion {
public:
    struct Pendiente {
        Tipo tipo;
        QString texto;
    };
    std::vector<Pendiente> pendientes;

    void registrar(const QString &linea) override
    {
        const QByteArray texto = linea.toUtf8() + '\n';
        std::fwrite(texto.constData(), 1, static_cast<size_t>(texto.size()), stderr);
        std::fflush(stderr);
    }

    void avisar(Tipo tipo, const QString &texto, bool mostrar) override
    {
        registrar(texto);
        if (mostrar)
            pendientes.push_back({tipo, texto});
    }
};

void mostrarVentanas(const std::vector<SalidaConVentanas::Pendiente> &pendientes)
{
    // Checked again once the platform is up: "-platform offscreen" has no screen either.
    if (!HayPantalla())
        return;
    QTranslator traduccionQt;
    if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduccionQt);
    const QString titulo = QString::fromUtf8(kTitulo);
    for (const SalidaConVentanas::Pendiente &p : pendientes) {
        if (p.tipo == SalidaActualizacion::Tipo::Error)
            QMessageBox::critical(nullptr, titulo, p.texto);
        else
            QMessageBox::information(nullptr, titulo, p.texto);
    }
}

}  // namespace

int ProgramaActualizador::ejecutar(int &argc, char **argv)
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const bool silencioso = ProcesoActualizacion::esSilencioso(argumentos);

    // The update itself needs no display; a window system is brought up only
    // when there is a message box to show and somewhere to show it.
    auto aplicacion = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TenvoraDBUpdater"));
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    SalidaConVentanas salida;
    const int resultado = ProcesoActualizacion::ejecutar(silencioso, salida);

    if (!salida.pendientes.empty() && HayPantallaSegunEntorno()) {
        aplicacion.reset();
        QApplication ventanas(argc, argv);
        mostrarVentanas(salida.pendientes);
    }
    return resultado;
}

}  // namespace tenvora
