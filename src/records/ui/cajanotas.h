#pragma once

#include <QPlainTextEdit>

namespace tenvora {

// A multi-line notes box over a stored text. Stored texts may break lines
// with "\r\n" or "\r"; the box shows plain line breaks and gives back the
// stored text untouched unless the user changed it, in which case line
// breaks are written as "\r\n" like the rest of the office's texts.
class CajaNotas : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CajaNotas(QWidget *padre = nullptr);

    void fijarTextoGuardado(const QString &texto);
    QString textoGuardado() const;

private:
    QString m_original;
};

}  // namespace tenvora
