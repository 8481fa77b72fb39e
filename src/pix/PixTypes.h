#pragma once
#include <QDateTime>
#include <QString>

namespace qelt::pix {

// Amounts are held as doubles with four significant decimals; the wire carries two.
using TVizeAmount = double;

enum TVizePIXStatusCobranca {
    stcNENHUM,
    stcATIVA,
    stcCONCLUIDA,
    stcREMOVIDA_PELO_USUARIO_RECEBEDOR,
    stcREMOVIDA_PELO_PSP
};
enum TVizePIXStatusDevolucao { stdNENHUM, stdEM_PROCESSAMENTO, stdDEVOLVIDO, stdNAO_REALIZADO };
enum TVizePIXNaturezaDevolucao { ndNENHUMA, ndORIGINAL, ndRETIRADA };
enum TVizePIXModalidadeAgente { maNENHUM, maAGTEC, maAGTOT, maAGPSS };
enum TVizePIXTipoCobranca { tcoNenhuma, tcoCob, tcoCobV };
enum TVizePIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };
enum TVizePIXAPIVersion {
    verNenhuma,
    verPropria,
    ver200,
    ver210,
    ver211,
    ver212,
    ver220,
    ver221,
    ver222,
    ver230,
    ver250,
    ver260,
    ver261,
    ver262
};

QString StatusCobrancaToText(TVizePIXStatusCobranca value);
TVizePIXStatusCobranca TextToStatusCobranca(const QString& text);
QString StatusDevolucaoToText(TVizePIXStatusDevolucao value);
TVizePIXStatusDevolucao TextToStatusDevolucao(const QString& text);
QString NaturezaDevolucaoToText(TVizePIXNaturezaDevolucao value);
TVizePIXNaturezaDevolucao TextToNaturezaDevolucao(const QString& text);
QString ModalidadeAgenteToText(TVizePIXModalidadeAgente value);
TVizePIXModalidadeAgente TextToModalidadeAgente(const QString& text);
QString TipoCobrancaToText(TVizePIXTipoCobranca value);
TVizePIXTipoCobranca TextToTipoCobranca(const QString& text);

TVizePIXTipoChave DetectPixKeyType(const QString& key);
bool IsRandomPixKey(const QString& key);
// The checks below return an empty text for an acceptable value, else the message.
QString CheckPixKey(const QString& key);
QString CheckTxId(const QString& text, int maxLength, int minLength);
QString CheckISPB(qint64 code);
QString CheckEndToEndId(const QString& text);

QString FormatPixAmount(TVizeAmount amount);
// Reads "1.234,56", "1,234.56", "10.00" or "10,5": the last separator is the decimal one.
TVizeAmount ParsePixAmountLenient(const QString& text);
// Keeps four decimals, as the fixed-point amounts of the wire model do.
TVizeAmount RoundPixAmount(double value);
// CRC-16/CCITT-FALSE of the text's Latin-1 bytes, four upper-case hex digits.
QString ComputeCRC16(const QString& text);

// Date-times on the wire. A date-time with zone is the local wall clock plus the zone
// bias in minutes (UTC minus local: 180 for UTC-3). Wall clocks read back are held as
// Qt::UTC date-times so that no daylight-saving rule of this machine shifts them.
QString DateTimeWithZoneToText(const QDateTime& local, int bias); // "" when null
// Returns false when the text is empty (nothing read); throws on an unreadable date.
bool TextToDateTimeWithZone(const QString& text, QDateTime& local, int& bias);
QString DateTimeToText(const QDateTime& local); // "" for a null date-time, else ...Z
QString DateToText(const QDate& date);          // "" for a null date
QDateTime TextToDateTime(const QString& text);  // ISO text; null when empty
QDate TextToDate(const QString& text);          // ISO date; null when empty

} // namespace qelt::pix
