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

namespace {

TLeitura400 LeituraNordeste400() {
    TLeitura400 l;
    l.valorOutrosCreditos = {}; // 280 onwards are the rejection flags
    l.valorPago = {};
    l.carteira = {108, 1};
    l.liquidacaoBanco = {};
    l.liquidacaoAgencia = {};
    l.dataCredito = {}; // only a liquidation carries it
    return l;
}

} // namespace

void TVizeBancoNordeste::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraNordeste400());
}

void TVizeBancoNordeste::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, TamanhoAgencia()).trimmed();
    const QString conta = Copy(header, 33, TamanhoConta()).trimmed();
    const QString digito = Copy(header, 40, 1);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 109, 5), 0);
    if (Copy(header, 95, 2) != u"00") boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));
    if (Copy(header, 120, 2) != u"00") boleto.DataCreditoLanc = DataDDMMYY(Copy(header, 120, 6));

    const QString detalhe = ARetorno.value(1);
    const int tipoInscricao = StrToIntDef(CopyView(detalhe, 2, 2), 0);
    const QString documento = tipoInscricao == 11 ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta, documento, false);
    c.Nome = nome;
    c.SetCNPJCPF(documento);
    c.SetAgencia(agencia);
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = digito;
    if (tipoInscricao == 1 || tipoInscricao == 11)
        c.SetTipoInscricao(pFisica);
    else if (tipoInscricao == 2 || tipoInscricao == 14)
        c.SetTipoInscricao(pJuridica);
}

QStringView TVizeBancoNordeste::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400&) {
    return CopyView(ALinha, 63, 7);
}

void TVizeBancoNordeste::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const bool liquidado = t.OcorrenciaOriginal.Tipo == toRetornoLiquidado;
    for (int coluna = 280; coluna <= 356; ++coluna) {
        // A liquidation carries its credit date where the flags of 296-301 would be.
        if (liquidado && coluna >= 296 && coluna <= 301) continue;
        if (Copy(ALinha, coluna, 1) == u"1")
            t.DescricaoMotivoRejeicaoComando.append(MotivoRejeicaoColuna(coluna));
    }
    if (liquidado && StrToIntDef(CopyView(ALinha, 296, 6), 0) != 0)
        t.DataCredito = DataDDMMYY(Copy(ALinha, 296, 6));
}

} // namespace qelt::collection
