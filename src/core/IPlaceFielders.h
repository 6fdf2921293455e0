#pragma once

// The field placing of each over (the object tagged "FieldList").
class IPlaceFielders {
public:
    virtual ~IPlaceFielders() = default;
    virtual void setFieldConfig(int uL, int uR, int bL, int bR, int c, int stars) = 0;
    virtual void place() = 0;
};
