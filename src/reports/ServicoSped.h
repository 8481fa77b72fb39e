#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

// One SPED run of a company: its SPED row, the staging and the file, in one unit of work.
namespace qelt::reports {

enum class TTipoSped { Fiscal, Contribuicoes };

struct TPedidoSped {
    TTipoSped Tipo = TTipoSped::Fiscal;
    QDate Inicio, Fim;
    int Contador = 0;
    bool Substituto = false;
    bool SemMovimento = false;
    bool Inventario = false; // EFD ICMS/IPI only
    QString Recibo;          // EFD Contribuições: the receipt of the file a substitute replaces
    QString PastaPrograma;   // the file goes to <PastaPrograma>/Sped
};

struct TResultadoSped {
    bool Gerado = false; // false: the re-generation was declined, nothing changed
    int CodSped = 0;
    QString Arquivo;    // full path of the file written
    QStringList Erros;  // the writer's check messages and what the file lacks
    QStringList Avisos; // notices: the file is sound, but the user should know
};

// "<CNPJ digits>_SPF_<month><yyyy>.txt" (or _SPC_), the month without a leading zero.
QString NomeArquivoSped(const QString& cnpj, TTipoSped tipo, QDate inicio);

// The layout version of the EFD ICMS/IPI file by the period's start; a start after the
// last version's year takes the last one and `posterior` is set.
int VersaoLeiauteFiscal(QDate inicio, bool* posterior = nullptr);
// The layout version of the EFD Contribuições file by the period's start.
int VersaoLeiauteContribuicoes(QDate inicio);

class TServicoSped {
public:
    explicit TServicoSped(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // A substitute EFD Contribuições file without the receipt it replaces is refused
    // before anything. `confirma` is asked only when the company's period of this kind was generated
    // before; No leaves database and folder as they were. Any failure also leaves them
    // (an earlier file stays).
    TResultadoSped Gera(const TPedidoSped& pedido, const std::function<bool()>& confirma);
    // True when the company's period of this kind was generated before.
    bool JaGerado(const TPedidoSped& pedido) const;
    // The company's accountants by name: code and name.
    QList<QPair<int, QString>> Contadores() const;
    QString CnpjEmpresa() const;

private:
    core::TSessao sessao_;
};

} // namespace qelt::reports
