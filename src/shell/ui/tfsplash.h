#pragma once

#include <QWidget>

class QLabel;

namespace tenvora {

// The start-up window shown while the data module opens the database.
class TFSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFSplash(const QString &version, QWidget *padre = nullptr);

    void fijarEstado(const QString &estado);
    QString estado() const;

    // Shows the window on top, paints it and waits (1000 ms by default;
    // TENVORA_SPLASH_MS changes it, 0 skips the pause).
    void mostrarYEsperar();
    static int esperaMs();

private:
    QLabel *m_estado;
};

}  // namespace tenvora
