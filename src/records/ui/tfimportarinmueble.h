#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;

namespace tenvora {

// What "Importar de otro Inmueble" copies from the property picked: ticks
// for the property's own data, its administration and its caretaker.
class TFImportarInmueble : public QDialog {
    Q_OBJECT
public:
    struct Grupos {
        bool datosInmueble = true;
        bool datosAdministracion = true;
        bool datosEncargado = true;
    };

    explicit TFImportarInmueble(const QString &direccion, QWidget *padre = nullptr);

    Grupos grupos() const;
    QCheckBox *casilla(int indice) const;  // 0 property, 1 administration, 2 caretaker

    // Shows the ticks; nothing when cancelled or nothing ticked.
    static std::optional<Grupos> elegir(QWidget *padre, const QString &direccion);

private:
    QCheckBox *m_inmueble = nullptr;
    QCheckBox *m_administracion = nullptr;
    QCheckBox *m_encargado = nullptr;
};

}  // namespace tenvora
