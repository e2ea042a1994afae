#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;

namespace tenvora {

// "Introducción al Tenvora": one button per topic, the topic's text beside them.
class TFAyuda : public QDialog {
    Q_OBJECT
public:
    explicit TFAyuda(QWidget *padre = nullptr);

    static QStringList temas();
    void mostrarTema(int indice);
    QString textoMostrado() const;

private:
    QButtonGroup *m_botones;
    QLabel *m_titulo;
    QPlainTextEdit *m_texto;
};

}  // namespace tenvora
