// Units of measure: the symbol is typed and is the key; the grid's own delete stays.
#include "dados/Dados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

// Uses the base screen as it is, without a subclass: everything particular to units is in the
// definition.
QWidget* CriaUnidade(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmUnidade";
    d.Titulo = "Unidade";
    d.Consulta = &core::Dados->qryUnidade;
    // There is no company condition and hence no Parametros, so the same units are listed
    // whichever company is signed in.
    d.Sql = "select * from unidade /*where*/";
    d.Colunas = {{"CODIGO", "Sigla", TBusca::ComecaCom},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::ComecaCom}};
    // CODIGO is bound to a plain text field, not to TTipoCampo::Codigo, because the user enters
    // this key.
    d.Campos = {
        {"edtSigla", "CODIGO", "Sigla", TTipoCampo::Texto, QStringLiteral("Digite a Sigla !"), 10},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 30}};
    d.GradeApaga = true;
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    d.Relatorio = "RelUnidade";
    d.DataSetRelatorio = "frxDBUnidade";
    return new TTelaCadastro(contexto, std::move(d), parent);
}

} // namespace qelt::registers
