// Itaú CNAB 400 return: the header's beneficiary, titles with their species, liquidation
// channel and motives, and the PIX text of the type-3 records. The CNAB 240 return is
// the generic reader with Itaú's positions.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named positions cut each fixed-width line, and the pieces go to the boleto, the cedente and the
// title. The header step takes the cedente's document and its kind from the line after the header,
// and calls ValidarDadosRetorno before it stores anything. The detail step needs
// OcorrenciaOriginal already set on the title, because that type decides which motive field is
// read. PIX lines add to the title they are given, and other additional lines go to the base
// class.
void TVizeBancoItau::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    // value(1) gives an empty string when the return holds only its header, whereas ARetorno[0]
    // above needs at least one line.
    const QString detalhe = ARetorno.value(1);
    auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).toString(); };
    const QString nome = ler(u"cedente.nome").trimmed();
    const QString agencia = ler(u"agencia").trimmed();
    const QString conta = ler(u"conta").trimmed();
    const QString digitoConta = ler(u"conta.dv");
    const bool cpf = StrToIntDef(Ler(detalhe, u"Retorno400", u"cedente.tipo_inscricao"), 0) == 1;
    const QString documento =
        Ler(detalhe, u"Retorno400", cpf ? u"cedente.cpf" : u"cedente.documento").toString();

    ValidarDadosRetorno(agencia, conta, documento);
    boleto.NumeroArquivo = StrToIntDef(ler(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(ler(u"arquivo.data"));
    boleto.DataCreditoLanc = DataDDMMYY(ler(u"credito.data"));
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.Nome = nome;
    cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = u"0"_s;
    cedente.SetConta(conta);
    cedente.ContaDigito = digitoConta;
}

void TVizeBancoItau::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    t.Sacado.NomeSacado = ler(u"sacado.nome").toString();
    t.EspecieDoc = CodEspecieToEspecieDoc(StrToIntDef(ler(u"titulo.especie"), 0));
    t.CodigoLiquidacao = ler(u"liquidacao.codigo").toString();
    t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(t.CodigoLiquidacao);
    // A date field of zeros or blanks leaves DataBaixa as it was.
    if (StrToIntDef(ler(u"baixa.data"), 0) != 0) t.DataBaixa = DataDDMMYY(ler(u"baixa.data"));

    // An allegation or an instruction cancelled or refused has one motive of its own; others four.
    const TVizeTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
    const bool unico = tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
                       tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
    const QStringView motivos = ler(unico ? u"motivo.instrucao" : u"motivos");
    for (int k = 0; k < (unico ? 1 : 4); ++k) {
        // The four motives sit side by side, two characters each: "03050000" gives 03 and 05, and
        // the two zero pairs are skipped. A single motive is taken whole from its own field.
        const QString motivo = (unico ? motivos : motivos.mid(2 * k, 2)).toString();
        if (const int valor = StrToIntDef(motivo, 0); valor != 0) {
            AdicionarMotivo(t, motivo, valor);
        }
    }
}

bool TVizeBancoItau::LerLinhaAdicional400(QChar tipo, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (tipo == u'3') {
        // The line counts as handled even without a title or a QR code; its text is then dropped.
        if (ATitulo)
            if (TVizeBoletoPIXQRCode* qr = ATitulo->QrCode())
                qr->emv = Ler(ALinha, u"RetornoPix400", u"pix.emv").trimmed().toString();
        return true;
    }
    return TVizeBancoClass::LerLinhaAdicional400(tipo, ALinha, ATitulo);
}

} // namespace qelt::collection
