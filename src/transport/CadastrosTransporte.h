#pragma once
#include <QString>

namespace qelt::core {
struct TSessao;
}
namespace qelt::fiscal::cte {
struct TRem;
struct TDest;
struct TToma;
struct TToma4;
struct TVeicOS;
} // namespace qelt::fiscal::cte

namespace qelt::transport {

// The three tables of CT-e parties, one row per party and company.
enum class TTipoParte { Remetente, Destinatario, Tomador };
QString TabelaParte(TTipoParte tipo); // "CTE_REMETENTE", "CTE_DESTINATARIO", "CTE_TOMADOR"

// The documents of a party as its register takes them: the CPF or CNPJ is required and
// checked, the state registration checked against the state when given. The validators'
// message, or empty when both are right.
QString ConfereDocumentosParte(const QString& cnpjcpf, const QString& ie, const QString& uf);

// The trailers of a tractor whose plate changed follow it to the new plate; the number of
// trailers moved.
int SegueReboques(const core::TSessao& sessao, const QString& placaAntiga, const QString& placaNova);

// A registered party or vehicle written into the CT-e groups that carry it; a code that is
// not registered raises.
void PreencheRemetente(const core::TSessao& sessao, int codigo, fiscal::cte::TRem& rem);
void PreencheDestinatario(const core::TSessao& sessao, int codigo, fiscal::cte::TDest& dest);
void PreencheTomador(const core::TSessao& sessao, int codigo, fiscal::cte::TToma4& toma4);
void PreencheTomadorOS(const core::TSessao& sessao, int codigo, fiscal::cte::TToma& toma);
void PreencheVeiculoOS(const core::TSessao& sessao, int codigo, fiscal::cte::TVeicOS& veic);

} // namespace qelt::transport
