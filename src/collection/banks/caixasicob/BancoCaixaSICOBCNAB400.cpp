// Caixa Econômica Federal SICOB CNAB 400: header, detail and the return reader on the
// engine's CNAB 400 loop.
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

void TVizeCaixaEconomicaSICOB::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"Header400"), Fontes(nullptr, NumeroRemessa));
    // OnlyNumber strips the dots and the hyphen: agency 4, middle 3, account 8 and digit 1 make
    // the 16 digits of columns 27 to 42. The null title is only passed on to CalcularDVCedente,
    // which ignores it.
    registro.Campo(u"cedente.codigo", OnlyNumber(MontarCampoCodigoCedente(nullptr)));
    ARemessa.append(registro.TextoMaiusculo());
}

void TVizeCaixaEconomicaSICOB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    // This changes the title itself, not just the record: without a protest dated after the due
    // date, its first instruction is replaced by 07. It must come before the instruction fields
    // are filled below.
    if (!protesto) t.Instrucao1 = u"07"_s;

    const int carteira = CarteiraToCodigo(t.Carteira());
    // Ten zeros and a blank digit stay in place for carteira 11, and for 12 unless the client
    // issues the boleto. In the other cases the formatted number and its digit replace them.
    QString nossoNumero = u"0000000000"_s, digito = u" "_s;
    if (!(carteira == 11 || (carteira == 12 && c.ResponEmissao != tbCliEmite))) {
        nossoNumero = FormatarNossoNumero(ATitulo);
        digito = CalcularDigitoVerificador(ATitulo);
    }
    // Interest needs a date of its own here; segment P of the 240 layout falls back to the day
    // after the due date instead.
    const bool juros = t.ValorMoraJuros > 0 && t.DataMoraJuros.isValid();

    TRegistroCNAB detalhe = Detalhe400(t, aRemessa);
    // The record type follows the length of the trimmed convênio: up to six characters, or none,
    // gives 1, and longer gives 7.
    detalhe.Campo(u"registro", c.Convenio.trimmed().size() <= 6 ? u"1"_s : u"7"_s)
        .Campo(u"cedente.codigo", OnlyNumber(MontarCampoCodigoCedente(ATitulo)))
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Campo(u"mensagem.1", t.Mensagem.value(0))
        .Campo(u"titulo.carteira", carteira)
        .Campo(u"movimento", TextosDados::CodigoDoTipo(u"caixasicob", u"kComandosSICOB400",
                                                       t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", CodigoDaTabela(u"kEspeciesSICOB400", t.EspecieDoc, u"00"))
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Data(u"juros.data", juros ? t.DataMoraJuros : QDate())
        .Campo(u"sacado.nome_resumo", t.Sacado.NomeSacado)
        .Campo(u"protesto.dias", protesto ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2) : u"00"_s);
    aRemessa.append(detalhe.TextoMaiusculo());
}

void TVizeCaixaEconomicaSICOB::LerRetorno400(QStringList& ARetorno) {
    TVizeBancoClass::LerRetorno400(ARetorno);
    // NossoNumeroRetorno400 alters this size from line to line, so it is put back to ten once the
    // loop is done.
    fpTamanhoMaximoNossoNum = 10;
}

QStringView TVizeCaixaEconomicaSICOB::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                            const TLeitura400&) {
    // The carteira comes back as its number: the letters are put back.
    const int codigo = StrToIntDef(Ler(ALinha, u"Retorno400", u"titulo.carteira"), 0);
    // The loop does not stop at a match, so the last row with the code decides. A code found in no
    // row leaves the title's carteira as it was.
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"caixasicob", u"Carteiras"))
        if (int(TextosDados::TColuna(l[1])) == codigo) ATitulo->SetCarteira(QString::fromUtf8(l[0]));
    // The size depends on the carteira just set, hence the order: SR under an 870 convênio gives
    // 15, the rest 10.
    fpTamanhoMaximoNossoNum =
        CalcularTamMaximoNossoNumero(ATitulo->Carteira(), QString(), Cedente().Convenio);
    // The number without its check digit (as the remittance writes them).
    return Ler(ALinha, u"Retorno400", u"titulo.nosso_numero");
}

void TVizeCaixaEconomicaSICOB::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                    const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    const auto campo = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave); };
    const int ocorrencia = StrToIntDef(campo(u"ocorrencia"), 0);
    // Reasons are read only for occurrences 2 to 10; an unreadable occurrence becomes 0 and is
    // passed over.
    if (ocorrencia >= 2 && ocorrencia <= 10) {
        const QString motivo = campo(u"motivo").toString();
        AdicionarMotivo(t, motivo, InteiroEstrito(motivo));
    }
    // The credit date is taken only when the indicator is a number other than zero; otherwise the
    // title keeps the one it had.
    if (StrToInt64Def(campo(u"credito.indicador"), 0) != 0)
        t.DataCredito = DataDDMMYY(campo(u"credito.data_caixa"));
}

} // namespace qelt::collection
