// Banco do Nordeste CNAB 400 return on the engine's reader: the beneficiary from the
// header, rejection flag columns instead of motive codes.
#include "collection/banks/nordeste/BancoNordeste.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Fills in the file data and the beneficiary before the details are read; ARetorno must hold at
// least the header line, since index 0 is read unchecked.
void TVizeBancoNordeste::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto cabecalho = [&](QStringView chave) {
        return Ler(header, u"RetornoHeader400", chave).toString();
    };
    const QString agencia = cabecalho(u"agencia").trimmed();
    const QString conta = cabecalho(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    const QString dataArquivo = cabecalho(u"arquivo.data"), dataCredito = cabecalho(u"credito.data");
    // Zero-filled dates such as "000000" are passed over, leaving the earlier value in place.
    if (!dataArquivo.startsWith(u"00")) boleto.DataArquivo = DataDDMMYY(dataArquivo);
    if (!dataCredito.startsWith(u"00")) boleto.DataCreditoLanc = DataDDMMYY(dataCredito);

    // With no second line this is an empty string, so the lookup does not index beyond the list.
    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0);
    const QString documento = Ler(detalhe, u"Retorno400", u"cedente.documento").toString();

    // The rightmost 11 positions are the CPF when the type is 11; otherwise the whole field is
    // used. The same choice is made again for the setter below, and the two must stay alike so
    // that the document checked is the document stored.
    ValidarDadosRetorno(agencia, conta, tipoInscricao == 11 ? documento.right(11) : documento, false);
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    c.SetCNPJCPF(tipoInscricao == 11 ? documento.right(11) : documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = cabecalho(u"conta.dv");
    // An unknown type, including the 0 that stands for an unreadable field, changes nothing.
    if (tipoInscricao == 1 || tipoInscricao == 11)
        c.SetTipoInscricao(pFisica);
    else if (tipoInscricao == 2 || tipoInscricao == 14)
        c.SetTipoInscricao(pJuridica);
}

// Returns a view and not a copy, so the result must not outlive the text it points into.
QStringView TVizeBancoNordeste::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400&) {
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
}

// Turns the flag columns into motive texts and, for a liquidation, takes the credit date out of
// the same area.
void TVizeBancoNordeste::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const bool liquidado = t.OcorrenciaOriginal.Tipo == toRetornoLiquidado;
    const TPosicao erros = Posicao(u"Retorno400", u"erros"),
                   credito = Posicao(u"Retorno400", u"liquidacao.credito");
    // Runs over 1-based positions and stops at whichever comes first, the end of the flag area or
    // the end of the line.
    for (int coluna = erros.pos; coluna < erros.pos + erros.tamanho && coluna <= ALinha.size(); ++coluna) {
        // A liquidation carries its credit date where the flags under it would be.
        if (liquidado && coluna >= credito.pos && coluna < credito.pos + credito.tamanho) continue;
        // A flag at the third position of the area, for example, is looked up as column 282.
        if (ALinha.at(coluna - 1) == u'1')
            t.DescricaoMotivoRejeicaoComando.append(MotivoRejeicaoColuna(coluna - erros.pos + 280));
    }
    const QString data = Ler(ALinha, u"Retorno400", u"liquidacao.credito").toString();
    // Digits in these positions are a date for liquidations alone; for other occurrences they are
    // flags and were handled in the loop.
    if (liquidado && StrToIntDef(data, 0) != 0) t.DataCredito = DataDDMMYY(data);
}

} // namespace qelt::collection
