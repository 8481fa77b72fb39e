#pragma once
#include "core/instalacao/Instalacao.h"

#include <QString>

namespace qelt::core {

class TContextoAplicacao;

// The windows the data module and its schema upgrade show: the module opens none itself.
// The screens give the standard ones (core/screens/dados/TelasDados), which the program
// installs at start; a test may install others.
class IDialogosDados {
public:
    virtual ~IDialogosDados() = default;
    // The connection failed: the reason, then the repair form, which may rewrite Banco.ini.
    virtual void FalhaConexao(const QString& mensagem, const TInstalacao& instalacao) = 0;
    // The upgrade's progress window: opened with a title, a line and the number of steps,
    // then a line and a step at a time, then closed.
    virtual void ProgressoAbre(const QString& titulo, const QString& comando, int passos) = 0;
    virtual void ProgressoTexto(const QString& comando) = 0;
    virtual void ProgressoAvanca() = 0;
    virtual void ProgressoFecha() = 0;
    // A notice in the system tray.
    virtual void Notifica(const QString& mensagem) = 0;
    // The customer lookup of the sale screens, on the module's context: the customer chosen,
    // code 0 when none.
    virtual void ConsultaCliente(TContextoAplicacao& contexto, int& codigo, QString& razao,
                                 QString& fantasia) = 0;
};

// The dialogs in use; installing one returns the previous. With none installed (null) the
// module shows the connection failure's message and opens no window.
IDialogosDados* SetDialogosDados(IDialogosDados* dialogos);
IDialogosDados& DialogosDados();

} // namespace qelt::core
