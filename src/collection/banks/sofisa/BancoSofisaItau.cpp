// Sofisa through Itaú: Sofisa's remittance header (the one of the Santander arrangement),
// detail and message records, the return read with 637 as the bank, and Sofisa's codes.
#include "collection/banks/sofisa/BancoSofisaItau.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/sofisa/BancoSofisaSantander.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// The class is tied here to cobBancoSofisaItau, apart from the sibling class that serves the
// Santander arrangement.
QELT_REGISTRAR_BANCO(TVizeBancoSofisaItau, cobBancoSofisaItau);

namespace {

// Whole days from the due date to a later date (two digits), else "00".
QString DiasAposVencimento(const QDate& vencimento, const QDate& data) {
    // An invalid date, or one on or before the due date, gives 00. Due on 10 March, a date of 15
    // March gives 05 and a date of 10 March gives 00.
    if (!data.isValid() || !(data > vencimento)) return u"00"_s;
    return CampoZ(vencimento.daysTo(data), 2);
}

// A field of the folder's records read: the class keeps Itaú's folder for Itaú's own reading.
QStringView LerSofisa(QStringView linha, QStringView registro, QStringView chave) {
    // An unknown key leaves campo null, which the next test turns into an empty view.
    const TCampoCNAB* campo = DescricoesDados::Registro(u"sofisa", registro).Campo(chave);
    // Field positions count from 1 and sliced from 0, hence the -1. The width is cut to what the
    // line still holds: a field at 3 to 10 on a line of 6 characters gives the 4 characters at 3
    // to 6. A line that ends before the field gives an empty view, where sliced would be out of
    // range.
    return campo && campo->de <= linha.size()
               ? linha.sliced(campo->de - 1)
                     .first(qMin<qsizetype>(campo->Largura(), linha.size() - campo->de + 1))
               : QStringView();
}

} // namespace

TVizeBancoSofisaItau::TVizeBancoSofisaItau(TVizeBanco* AOwner) : TVizeBancoItau(AOwner) {
    fpNome = u"BANCO SOFISA SA"_s;
    // Only the correspondent number is set; fpNumero stays as the Itaú constructor left it, and
    // LerRetorno400 puts 637 there just for a reading.
    fpNumeroCorrespondente = 637;
}

QList<const TDescricaoRegistro*> TVizeBancoSofisaItau::DescricoesRegistros() const {
    // Itaú's own DescricoesRegistros is not called, so the list holds the shared records and
    // Sofisa's, not those Itaú's class would add.
    return DescricoesBase::Todas() + DescricoesDados::Lista(u"sofisa", u"TodasItau");
}

TVizeTipoOcorrencia TVizeBancoSofisaItau::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"sofisa", u"kOcorrenciasSofisaItau", CodOcorrencia,
                                     toRetornoOutrasOcorrencias);
}

// Sofisa's own codes, so that each type finds its own description (the first code of a
// type shared by two); a type Sofisa does not return keeps Itaú's code.
QString TVizeBancoSofisaItau::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = TextosDados::CodigoDaLinha(u"sofisa", u"kOcorrenciasSofisaItau", TipoOcorrencia);
    return codigo.isEmpty() ? TVizeBancoItau::TipoOcorrenciaToCod(TipoOcorrencia) : codigo;
}

QString TVizeBancoSofisaItau::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // Two steps: the type becomes a code through this class's TipoOcorrenciaToCod, then the code
    // picks the text in Sofisa's table. A code that is not a number is looked up as 0.
    return TextosDados::ColunaDoCodigo(u"sofisa", u"kOcorrenciasSofisaItau",
                                       StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

QString TVizeBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(TVizeTipoOcorrencia TipoOcorrencia,
                                                                 const QString& CodMotivo) {
    // The occurrence type picks the table, so one motive code can read differently for a rejected
    // write-off, entry or instruction. A code without a text gives a null pointer, which fromUtf8
    // turns into an empty string.
    switch (TipoOcorrencia) {
    case toRetornoBaixaRejeitada:
        return QString::fromUtf8(TextosDados::TextoDoCodigo(u"sofisa", u"kBaixaRejeitadaSofisa", CodMotivo));
    case toRetornoComandoRecusado:
    case toRetornoRegistroRecusado:
        // The CS motive is the Santander arrangement's only.
        return CodMotivo == u"CS" ? QString()
                                  : QString::fromUtf8(TextosDados::TextoDoCodigo(
                                        u"sofisa", u"kEntradaRejeitadaSofisa", CodMotivo));
    case toRetornoInstrucaoRejeitada:
        return QString::fromUtf8(
            TextosDados::TextoDoCodigo(u"sofisa", u"kInstrucaoRejeitadaSofisa", CodMotivo));
    default:
        // Types without a table still show the code: 07 gives "07 - Outros Motivos".
        return CodMotivo + u" - Outros Motivos"_s;
    }
}

void TVizeBancoSofisaItau::GerarRegistroHeader400(int, QStringList& ARemessa) {
    // The remittance number is not used. The header has to be in the list before the titles, whose
    // sequence numbers come from the size of the list.
    ARemessa.append(HeaderSofisa(*this));
}

QString TVizeBancoSofisaItau::GerarRegistroHeader240(int) {
    // Raising here keeps a CNAB 240 request from reaching the inherited header.
    throw EVizeBoleto(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoSofisaItau::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    // Checked before the title is changed or a line is added, so a refused title leaves both as
    // they were. A carteira that is not a number counts as 0 and is refused too.
    if (StrToIntDef(t.Carteira(), 0) != 109)
        throw qelt::Exception(
            u"Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."_s);

    const QString sigla = t.EspecieDoc.trimmed();
    const char* codigo = TextosDados::TextoDoCodigo(u"sofisa", u"kEspeciesSofisaItau", sigla);
    // A species not in the table, or that is its own code, goes as stored.
    const QString especie =
        codigo && sigla != QLatin1StringView(codigo) ? QString::fromLatin1(codigo) : t.EspecieDoc;

    QString diasProtesto = u"00"_s;
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        diasProtesto = DiasAposVencimento(t.Vencimento(), t.DataProtesto());
        // Protest days go with instruction 06, which is added if neither instruction has it: in
        // Instrucao1 when that is blank, else in place of Instrucao2. With the due date on 1 June,
        // protest on 6 June and both blank, the days are 05 and Instrucao1 becomes 06. The title
        // itself is changed, so this must come before the instruction fields are filled; a second
        // run finds 06 and adds nothing.
        if (t.Instrucao1.trimmed() != u"06" && t.Instrucao2.trimmed() != u"06") {
            if (t.Instrucao1.trimmed().isEmpty())
                t.Instrucao1 = u"06"_s;
            else
                t.Instrucao2 = u"06"_s;
        }
    }

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"sofisa", u"DetalheItau444"), Fontes(ATitulo));
    // The sequence is the record's place in the file: with only the header in the list, the first
    // detail is 2.
    CamposSofisa(detalhe, c, t, aRemessa.size() + 1, diasProtesto);
    // The field is 13 wide, so a longer number keeps its last 13 digits and a shorter one goes
    // whole.
    detalhe.Campo(u"titulo.nosso_numero", t.NossoNumero().right(13))
        .Campo(u"multa.dias", DiasAposVencimento(t.Vencimento(), t.DataMulta))
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"sofisa", u"MovimentoSofisa", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", especie)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Campo(u"sacado.nome_repetido", s.NomeSacado);
    QString texto = MaiusculasAZ(detalhe.Texto());
    // The detail is not in the list yet, so the message record counts two ahead: after a lone
    // header, detail 2 and message 3.
    if (!t.Mensagem.isEmpty()) texto += u"\r\n"_s + MensagemSofisa(t.Mensagem, aRemessa.size() + 2);
    // Each record becomes its own entry, which keeps the list size equal to the record count for
    // the next title. The capitals are applied to the joined text so that the message gets them
    // too.
    aRemessa.append(MaiusculasAZ(texto).split(u"\r\n"_s));
}

void TVizeBancoSofisaItau::LerRetorno400(QStringList& ARetorno) {
    TGuardaLayout guarda(*this); // 341 again after the reading, whatever happens
    // An empty file gets one blank line, so that ARetorno[0] exists; its bank then reads as -1 and
    // the check below raises.
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    fpNumero = fpNumeroCorrespondente;
    if (StrToIntDef(LerSofisa(ARetorno[0], u"RetornoHeaderItau400", u"banco"), -1) != 637)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // value(1) gives an empty string when there is only a header, and the code then becomes empty.
    // toString copies the text before the temporary line the view looks into is gone.
    Cedente().CodigoCedente =
        LerSofisa(ARetorno.value(1), u"RetornoDetalheItau400", u"cedente.codigo").trimmed().toString();
    TVizeBancoItau::LerRetorno400(ARetorno);
}

} // namespace qelt::collection
